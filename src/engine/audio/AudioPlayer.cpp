/*
 * Plays files as numbered sounds and tells a listener when one ends. `play` fetches the parsed
 * clip, makes room, lists the sound and starts it on the mixer if speakers are connected; the
 * mixer knows it by the same id. Without a mixer, the countdown in `advance` decides when a sound
 * ends. Ended sounds with a listener move to a second list, whose listeners are called after the
 * first has been gone through.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Host.h"
#include "engine/audio/Mp3Clip.h"
#include "engine/audio/Speakers.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct Sound {
    int id;
    std::string file;
    bool loops;
    float volume;
    double secondsLeft;
    bool paused = false;
    AudioPlayer::FinishListener listener;
};

// Anything not above 0, NaN included, becomes 0, and 1.5 becomes 1.
float withinRange(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

struct AudioPlayer::Impl {
    Host& host;
    Files& files;
    std::optional<Speakers> speakers;
    // A file that cannot be played is remembered too, so that it is read only once.
    std::unordered_map<std::string, std::optional<Mp3Clip>> clips;
    std::vector<Sound> sounds;
    std::vector<Sound> ended;  // Those whose listeners have yet to hear of it.
    int nextId = 0;
    bool suspended = false;

    // Null when nothing can be heard.
    Mixer* mixer() { return speakers && speakers->areConnected() ? &speakers->mixer() : nullptr; }

    Sound* find(int id) {
        const auto sound = std::ranges::find(sounds, id, &Sound::id);
        return sound == sounds.end() ? nullptr : &*sound;
    }

    // The reference stays good while other files are added, but not once this one is forgotten.
    const std::optional<Mp3Clip>& clip(const std::string& file) {
        const auto [entry, isNew] = clips.try_emplace(file);
        if (isNew) entry->second = load(file);
        return entry->second;
    }

    std::optional<Mp3Clip> load(const std::string& file) {
        std::optional<std::string> bytes = files.readAsset(file);
        if (!bytes) return std::nullopt;
        Result<Mp3Clip> parsed = Mp3Clip::parse(std::move(*bytes));
        if (parsed) return std::move(*parsed);
        files.reportBroken(file, parsed.failure());
        return std::nullopt;
    }

    // The sound that is nearest its end will be missed least. A loop never gives way.
    bool makeRoom() {
        if (sounds.size() < kMaxSounds) return true;
        // False sorts before true, so a sound with 30 s left goes before a loop with 1 s left. If
        // the least is a loop, there are only loops, and the new sound is refused.
        const auto least = std::ranges::min_element(
            sounds, {}, [](const Sound& sound) { return std::pair(sound.loops, sound.secondsLeft); });
        if (least->loops) return false;
        retire(least);
        return true;
    }

    // A sound that gives way early comes through here as well, so `tellListeners` reports it like
    // one that played to its end.
    std::vector<Sound>::iterator retire(std::vector<Sound>::iterator sound) {
        if (Mixer* output = mixer()) output->stop(sound->id);
        if (sound->listener) ended.push_back(std::move(*sound));
        return sounds.erase(sound);
    }

    // The mixer has the say while there is one. `secondsLeft` counts down regardless, for
    // `makeRoom` and for when the speakers are not connected.
    bool hasEnded(const Sound& sound) {
        if (const Mixer* output = mixer()) return !output->isPlaying(sound.id);
        return !sound.loops && sound.secondsLeft <= 0;
    }

    void setPaused(int id, bool paused) {
        if (Sound* sound = find(id)) sound->paused = paused;
        if (Mixer* output = mixer()) output->setPaused(id, paused);
    }

    // One at a time, because a listener may play or stop sounds.
    void tellListeners() {
        while (!ended.empty()) {
            // Taken off the list before the call, since the listener may add to `ended` through
            // `play`.
            const Sound sound = std::move(ended.front());
            ended.erase(ended.begin());
            sound.listener(sound.id, sound.file);
        }
    }
};

AudioPlayer::AudioPlayer(Host& host, Files& files) : impl_(std::make_unique<Impl>(host, files)) {
    impl_->ended.reserve(kMaxSounds);
    if (host.hasSpeakers()) impl_->speakers.emplace();
}

AudioPlayer::~AudioPlayer() = default;

int AudioPlayer::play(const std::string& file, bool loop, float volume) {
    const std::optional<Mp3Clip>& clip = impl_->clip(file);
    if (!clip || !impl_->makeRoom()) return kNoSound;

    const int id = impl_->nextId++;
    volume = withinRange(volume);
    impl_->sounds.push_back(
        {.id = id, .file = file, .loops = loop, .volume = volume, .secondsLeft = clip->seconds()});
    if (Mixer* mixer = impl_->mixer()) mixer->play(id, clip->openStream(), loop, volume);
    impl_->host.soundStarted(file, loop, volume);
    // `clip` refers into the cache, so it must not be used after this.
    if (loop) forget(file);  // Music is large and seldom starts; its stream holds it while it plays.
    return id;
}

void AudioPlayer::stop(int id) {
    // Unlike `retire`, this drops the sound's listener without a call.
    std::erase_if(impl_->sounds, [id](const Sound& sound) { return sound.id == id; });
    if (Mixer* mixer = impl_->mixer()) mixer->stop(id);
}

void AudioPlayer::pause(int id) {
    impl_->setPaused(id, true);
}

void AudioPlayer::resume(int id) {
    impl_->setPaused(id, false);
}

void AudioPlayer::setVolume(int id, float volume) {
    volume = withinRange(volume);
    if (Sound* sound = impl_->find(id)) sound->volume = volume;
    if (Mixer* mixer = impl_->mixer()) mixer->setVolume(id, volume);
}

float AudioPlayer::volume(int id) const {
    const Sound* sound = impl_->find(id);
    return sound ? sound->volume : 0;
}

AudioPlayer::State AudioPlayer::state(int id) const {
    const Sound* sound = impl_->find(id);
    if (!sound) return State::Unknown;
    return sound->paused ? State::Paused : State::Playing;
}

void AudioPlayer::whenFinished(int id, FinishListener listener) {
    // Once a sound has left the list the listener is dropped, so this must come before its end.
    if (Sound* sound = impl_->find(id)) sound->listener = std::move(listener);
}

void AudioPlayer::preload(const std::string& file) {
    impl_->clip(file);
}

void AudioPlayer::forget(const std::string& file) {
    // A remembered failure goes too, so the next use reads the file again.
    impl_->clips.erase(file);
}

void AudioPlayer::forgetAll() {
    impl_->clips.clear();
}

void AudioPlayer::advance(float seconds) {
    // No time passes for sounds while suspended, and none is taken for ended.
    if (impl_->suspended) return;
    for (auto sound = impl_->sounds.begin(); sound != impl_->sounds.end();) {
        if (!sound->paused) sound->secondsLeft -= seconds;
        sound = impl_->hasEnded(*sound) ? impl_->retire(sound) : std::next(sound);
    }
    // This waits for the end of the loop, because a listener that calls `play` would change
    // `sounds` under the iterator.
    impl_->tellListeners();
}

void AudioPlayer::setSuspended(bool suspended) {
    impl_->suspended = suspended;
    if (impl_->speakers) impl_->speakers->setResting(suspended);
}

}  // namespace engine
