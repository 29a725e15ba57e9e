// The game's one source of random numbers.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"

namespace game {

class QBRandom {
public:
    // Seeded differently in every run.
    static engine::Handle<QBRandom> create();

    // A range with nothing in it gives `low`.
    int randomIntAtOnce(int low, int high);          // Both included.
    float randomFloatAtOnce(float low, float high);  // Never `high`.
    bool randomBernoulliAtOnce(float chance);

    // Null, or "", from an empty list.
    engine::Value getRandomFromValueVector(const engine::Value::List& list);
    std::string getRandomFromVectorString(const std::vector<std::string>& list);

    // Streams with generators of their own. Each kind is numbered from 0, in the order of adding.
    int addIntRandom(int low, int high);
    int addFloatRandom(float low, float high);
    int addBernoulliRandom(float chance);
    int randomInt(int stream);
    float randomFloat(int stream);
    bool randomBernoulli(int stream);

private:
    template <class T>
    struct RangeStream {
        std::mt19937 generator;
        T low;
        T high;
    };
    struct ChanceStream {
        std::mt19937 generator;
        float chance;
    };

    std::mt19937 freshGenerator() { return std::mt19937(device_()); }

    std::random_device device_;
    std::mt19937 generator_ = freshGenerator();
    std::vector<RangeStream<int>> intStreams_;
    std::vector<RangeStream<float>> floatStreams_;
    std::vector<ChanceStream> chanceStreams_;
};

}  // namespace game
