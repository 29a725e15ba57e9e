// Plays sound files, many at once. Every playing sound has an id; one that has ended is forgotten.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Files;
class Host;

class AudioPlayer {
public:
    static constexpr int kNoSound = -1;
    // Beyond this many, a new sound takes the place of the one nearest its end, never of a loop.
    static constexpr std::size_t kMaxSounds = 32;
    enum class State { Unknown, Playing, Paused };
    using FinishListener = std::function<void(int id, const std::string& file)>;

    AudioPlayer(Host& host, Files& files);
    ~AudioPlayer();

    // kNoSound when the file cannot be played.
    int play(const std::string& file, bool loop, float volume);

    // An id that the player does not know is ignored.
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);
    float volume(int id) const;
    State state(int id) const;
    void whenFinished(int id, FinishListener listener);

    // Files are kept, compressed, from their first use. Forgetting one does not stop its sounds.
    void preload(const std::string& file);
    void forget(const std::string& file);
    void forgetAll();

    // Once a frame: retires the sounds that have ended and tells their listeners.
    void advance(float seconds);
    // In the background nothing sounds, and the device rests.
    void setSuspended(bool suspended);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
