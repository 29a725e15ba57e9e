/*
 * Draws random numbers in two ways. The AtOnce and list methods share one generator, while each
 * added stream keeps a generator and its limits, so drawing from one stream never shifts the
 * sequence of another. Both ways end in the same draw helpers, which make unusual limits harmless.
 */
#include "game/toolkit/QBRandom.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

int drawInt(std::mt19937& generator, int low, int high) {
    // The distribution requires low <= high. Limits of 5 and 3 become 5 and 5, which gives 5.
    return std::uniform_int_distribution(low, std::max(low, high))(generator);
}

float drawFloat(std::mt19937& generator, float low, float high) {
    // Written as a negation so that a NaN limit also returns here.
    if (!(low < high)) return low;
    // The distribution can round up to its upper end.
    return std::min(std::uniform_real_distribution(low, high)(generator), std::nextafter(high, low));
}

bool drawBool(std::mt19937& generator, float chance) {
    // The distribution accepts only 0 to 1, so a chance of 1.5 counts as certain.
    return std::bernoulli_distribution(std::clamp(chance, 0.0f, 1.0f))(generator);
}

template <class T>
int lastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
}

template <class T>
T drawFrom(std::mt19937& generator, const std::vector<T>& list) {
    // The empty check must come first: lastIndex would be -1, drawInt would give 0, and the list
    // has no element 0.
    return list.empty() ? T() : list[drawInt(generator, 0, lastIndex(list))];
}

}  // namespace

engine::Handle<QBRandom> QBRandom::create() {
    return engine::make<QBRandom>();
}

int QBRandom::randomIntAtOnce(int low, int high) {
    return drawInt(generator_, low, high);
}

float QBRandom::randomFloatAtOnce(float low, float high) {
    return drawFloat(generator_, low, high);
}

bool QBRandom::randomBernoulliAtOnce(float chance) {
    return drawBool(generator_, chance);
}

engine::Value QBRandom::getRandomFromValueVector(const engine::Value::List& list) {
    return drawFrom(generator_, list);
}

std::string QBRandom::getRandomFromVectorString(const std::vector<std::string>& list) {
    return drawFrom(generator_, list);
}

int QBRandom::addIntRandom(int low, int high) {
    intStreams_.push_back({freshGenerator(), low, high});
    return lastIndex(intStreams_);
}

int QBRandom::addFloatRandom(float low, float high) {
    floatStreams_.push_back({freshGenerator(), low, high});
    return lastIndex(floatStreams_);
}

int QBRandom::addBernoulliRandom(float chance) {
    chanceStreams_.push_back({freshGenerator(), chance});
    return lastIndex(chanceStreams_);
}

int QBRandom::randomInt(int stream) {
    // Bound by reference so that the stored generator advances; a copy would give the same number
    // on every call. An unknown stream number makes at() throw.
    auto& [generator, low, high] = intStreams_.at(stream);
    return drawInt(generator, low, high);
}

float QBRandom::randomFloat(int stream) {
    auto& [generator, low, high] = floatStreams_.at(stream);
    return drawFloat(generator, low, high);
}

bool QBRandom::randomBernoulli(int stream) {
    auto& [generator, chance] = chanceStreams_.at(stream);
    return drawBool(generator, chance);
}

}  // namespace game
