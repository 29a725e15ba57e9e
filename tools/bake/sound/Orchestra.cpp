/*
 * Turns an ABC score into stereo samples. The score goes through abc2midi to a temporary file and
 * comes back as MIDI bytes; a player then feeds those to a synthesiser, which is asked for audio
 * block by block. Asking for audio is what moves the player on, so a performance runs as fast as
 * it can be rendered. A performance has its own settings, synthesiser and player, and the one-time
 * preparation in makeSettings is shared. The sound font and the reverb sends must be in place
 * before the first block.
 */
#include "bake/sound/Orchestra.h"

#include <fluidsynth.h>
#include <glib.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <sstream>

#include "engine/storage/Files.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr std::size_t kBlockFrames = 64;  // FluidSynth's own step in time.
constexpr std::size_t kTailFrames = framesIn(6);
// This holds for a MIDI file with 480 ticks to the quarter note, which is abc2midi's usual
// division. Another division would make isPastLastBar round to the wrong place.
constexpr int kTicksPerSixteenth = 120;
constexpr int kMidiNoteOn = 0x90;
constexpr int kMidiReverbSend = 91;
constexpr int kMidiChannels = 16;
constexpr int kReverbSend = 56;
constexpr int kSoftestVelocity = 32;
constexpr double kVelocitySpread = 0.625;

struct Setting {
    const char* name;
    double value;
};
// A round room under a dome.
constexpr Setting kRoom[] = {{"synth.sample-rate", kSampleRate},
                             {"synth.reverb.room-size", 0.68},
                             {"synth.reverb.damp", 0.35},
                             {"synth.reverb.width", 0.9},
                             {"synth.reverb.level", 0.7}};

// The deleter is a plain function pointer, so it has to be given along with the object. It is not
// called for a null pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// abc2midi's first complaint, if it has one.
Result<> runAbc2midi(const Path& score, const char* midiFile) {
    const char* arguments[] = {"abc2midi", score.c_str(), "-o", midiFile, nullptr};
    char* printed = nullptr;
    // This waits for the program to end and collects its standard output. No shell is involved, so
    // a path with spaces needs no quoting.
    const bool ran = g_spawn_sync(nullptr, const_cast<char**>(arguments), nullptr, G_SPAWN_SEARCH_PATH,
                                  nullptr, nullptr, &printed, nullptr, nullptr, nullptr);
    // Ownership is taken before the check, so the text is freed on both ways out. If the program
    // did not start, printed is still null and must not reach the stream below.
    const Owned<void> owner(printed, g_free);
    if (!ran) return Failure{"abc2midi cannot be run; it comes with the package abcmidi"};

    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) return Failure{line};
    }
    return {};
}

Result<Bytes> toMidi(const Path& score) {
    char* midiFile = nullptr;
    // This creates the file as well as naming it. Only the name is wanted, since abc2midi opens
    // the file itself, so the descriptor is closed at once.
    const int descriptor = g_file_open_tmp("velloquin-XXXXXX.mid", &midiFile, nullptr);
    const Owned<void> owner(midiFile, g_free);
    if (descriptor < 0) return Failure{"no temporary file can be made"};
    close(descriptor);

    // The outcome is kept rather than returned straight away, so that the temporary file is
    // removed after a failure too.
    const Result<> converted = runAbc2midi(score, midiFile);
    Result<Bytes> midi = converted ? engine::readFile(midiFile) : converted.failure();
    unlink(midiFile);
    // The file exists before abc2midi runs, so a score without a tune can show up as an empty file
    // rather than a missing one.
    if (midi && midi->empty()) return Failure{"it holds no tune"};
    return midi;
}

// abc2midi's accents and dynamics suit a dance band. Drawn closer together, they suit a lullaby.
int playGently(void* synth, fluid_midi_event_t* event) {
    const int velocity = fluid_midi_event_get_velocity(event);
    // A note-on of velocity 0 is MIDI's other way to end a note. Lifted to 32 like the rest, it
    // would strike the note again instead of releasing it. Otherwise 1 becomes 32, 80 becomes 82
    // and 127 becomes 111.
    if (fluid_midi_event_get_type(event) == kMidiNoteOn && velocity > 0) {
        fluid_midi_event_set_velocity(event, kSoftestVelocity + static_cast<int>(velocity * kVelocitySpread));
    }
    return fluid_synth_handle_midi_event(synth, event);
}

Owned<fluid_settings_t> makeSettings() {
    // FluidSynth sets up its shared tables on first use, without a lock.
    static std::once_flag prepared;
    // Threads that arrive during the first call wait here until the throwaway synthesiser has
    // filled the tables. The null log function silences FluidSynth's warnings.
    std::call_once(prepared, [] {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        const Owned<fluid_settings_t> plain(new_fluid_settings(), delete_fluid_settings);
        delete_fluid_synth(new_fluid_synth(plain.get()));
    });

    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    for (const auto& [name, value] : kRoom) fluid_settings_setnum(settings.get(), name, value);
    // Unpacking the whole sound font takes longer than playing any score. Nor is the synthesiser ever
    // reset, which would seat a grand piano on every channel.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    // Notes that still ring count against this limit, and beyond it FluidSynth cuts off old voices
    // to make room for new ones.
    fluid_settings_setint(settings.get(), "synth.polyphony", 512);
    return settings;
}

void recordBlock(fluid_synth_t* synth, Recording& sound) {
    const std::size_t start = sound.samples.size();
    sound.samples.resize(start + kBlockFrames * engine::kStereo);
    // The address is taken only after the resize, which may move the samples. Left starts at 0 and
    // right at 1, both in strides of two, which interleaves them.
    float* const block = &sound.samples[start];
    fluid_synth_write_float(synth, kBlockFrames, block, 0, engine::kStereo, block, 1, engine::kStereo);
}

// abc2midi ends every track with a few ticks of silence, which would make a loop stumble.
bool isPastLastBar(fluid_player_t* player) {
    // Integer division rounds down to a whole sixteenth: a total of 7685 ticks gives 64 * 120 =
    // 7680. The status check below ends the loop if the player stops before that tick is seen.
    const int lastTick = fluid_player_get_total_ticks(player) / kTicksPerSixteenth * kTicksPerSixteenth;
    return fluid_player_get_current_tick(player) >= lastTick ||
           fluid_player_get_status(player) != FLUID_PLAYER_PLAYING;
}

Performance record(fluid_synth_t* synth, const Bytes& midi) {
    const Owned<fluid_player_t> player(new_fluid_player(synth), delete_fluid_player);
    // The callback replaces the player's direct line to the synthesiser, so playGently has to pass
    // on the events that it leaves alone as well.
    fluid_player_set_playback_callback(player.get(), playGently, synth);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Recording sound{.channels = engine::kStereo};
    // A block is rendered before the first question because the player loads its MIDI only while
    // rendering. Until then its total is zero ticks, and the piece would seem to be over.
    do {
        recordBlock(synth, sound);
    } while (!isPastLastBar(player.get()));
    // This falls on a block boundary, so it can lie up to 64 frames, about 1.5 ms, after the tick
    // itself. The six seconds that follow catch the notes and the reverb as they die away.
    const std::size_t lastFrame = sound.frames();
    while (sound.frames() < lastFrame + kTailFrames) recordBlock(synth, sound);
    return {std::move(sound), lastFrame};
}

}  // namespace

Result<Performance> perform(const Path& score) {
    // This is 80 dB below full scale.
    constexpr float kSilence = 1e-4f;
    const Result<Bytes> midi = toMidi(score);
    if (!midi) return midi.failure();

    // Settings come before the synthesiser so that they are destroyed after it, as FluidSynth
    // requires.
    const Owned<fluid_settings_t> settings = makeSettings();
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    // Presets are not assigned on loading, so a channel has no instrument until the score selects
    // a program. That is why a silent result below asks about programs.
    if (fluid_synth_sfload(synth.get(), kSoundFont, /*reset_presets=*/0) == FLUID_FAILED) {
        return Failure{"the sound font is missing; it comes with musescore-general-soundfont-small"};
    }
    for (int channel = 0; channel < kMidiChannels; ++channel) {
        fluid_synth_cc(synth.get(), channel, kMidiReverbSend, kReverbSend);
    }

    Performance performance = record(synth.get(), *midi);
    if (performance.sound.peak() < kSilence)
        return Failure{"it is silent; does each voice name its program?"};
    return performance;
}

}  // namespace bake
