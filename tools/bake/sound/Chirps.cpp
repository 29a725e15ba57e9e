#include "bake/sound/Chirps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace bake {
namespace {

constexpr double kLongestSeconds = 1.8;
constexpr double kAttackSeconds = 0.014;
constexpr double kScoopSeconds = 0.03;
constexpr double kVibratoHertz = 6.5;
constexpr double kFormantWidthHertz = 450;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kHarmonics = 7;
constexpr int kOctave = 12;  // In semitones. Notes have MIDI's numbers.

// Each vowel colours its note by lifting the harmonics near a frequency of its own.
constexpr std::string_view kVowels = "aeiouy";
constexpr std::array<double, kVowels.size()> kFormantHertz{1250, 1900, 2400, 850, 600, 2200};

// How a clause is sung, by the mark that closes it.
struct Cadence {
    std::string_view mark;
    int lift;      // Steps of the scale, for the whole clause.
    int lastStep;  // Where its last note lands,
    double bend;   // how many semitones that note then slides,
    double hold;   // and how many beats it lasts.
    double rest;   // Beats of silence after it.
    double force;
};
constexpr Cadence kCadences[] = {
    {"?", 0, 2, 3, 1.9, 1, 0.9},    {"!", 1, 3, -1, 1.5, 1, 1},   {"...", -1, -1, -1, 2.4, 1.8, 0.65},
    {".", 0, 0, -0.5, 1.6, 1, 0.8}, {"", 0, 1, 0, 1.3, 0.6, 0.8},
};
constexpr std::string_view kClosingMarks = ".,;:!?";

struct Clause {
    std::string vowels;  // One for each syllable.
    const Cadence* cadence;
};

struct Note {
    double start, seconds;
    int step;
    double bend, force;
    char vowel;
};

// A run of vowels is a syllable, unless it is the silent e of "cake".
std::string vowelsOf(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto isVowel = [](char letter) { return kVowels.find(letter) != kVowels.npos; };
    const auto isLetter = [](char letter) { return letter >= 'a' && letter <= 'z'; };

    std::string vowels;
    bool wordHasVowel = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isLetter(text[i])) wordHasVowel = false;
        if (!isVowel(text[i]) || (i > 0 && isVowel(text[i - 1]))) continue;
        const bool isSilent = text[i] == 'e' && wordHasVowel && !isLetter(text[i + 1]);
        if (!isSilent) vowels += text[i];
        wordHasVowel = true;
    }
    return vowels;
}

const Cadence* cadenceOf(std::string_view marks) {
    return std::ranges::find_if(kCadences,
                                [&](const Cadence& c) { return marks.find(c.mark) != marks.npos; });
}

std::vector<Clause> clausesOf(std::string_view line) {
    std::vector<Clause> clauses;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t marks = std::min(line.find_first_of(kClosingMarks, start), line.size());
        const std::size_t end = std::min(line.find_first_not_of(kClosingMarks, marks), line.size());
        std::string vowels = vowelsOf(std::string(line.substr(start, marks - start)));
        if (!vowels.empty())
            clauses.push_back({std::move(vowels), cadenceOf(line.substr(marks, end - marks))});
        start = end;
    }
    // "Hm." and "...!" still make a sound.
    if (clauses.empty()) clauses.push_back({"u", cadenceOf(line)});
    return clauses;
}

std::vector<Note> compose(const std::vector<Clause>& clauses, const Timbre& timbre) {
    const double beat = 1 / timbre.pace;
    std::vector<Note> notes;
    double time = 0;
    for (const auto& [vowels, cadence] : clauses) {
        std::seed_seq seed(vowels.begin(), vowels.end());
        std::minstd_rand random(seed);
        // Long clauses are summed up rather than recited: the player reads faster than anyone could sing.
        const std::size_t count =
            std::clamp<std::size_t>(std::lround(timbre.chatter * std::sqrt(vowels.size())), 1, vowels.size());
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const bool stressed = i % 2 == 0;
            const int step = cadence->lift + static_cast<int>(random() % 3) - (stressed ? 0 : 1);
            const double seconds = beat * (stressed ? 1.15 : 0.85);
            const double force = cadence->force * (stressed ? 1 : 0.75);
            notes.push_back({time, seconds, step, 0, force, vowels[i * vowels.size() / count]});
            time += seconds;
        }
        // A lone note has no neighbour to make a tune with, so it wanders, or every line would be alike.
        const int last = cadence->lastStep + (count == 1 ? static_cast<int>(random() % 3) - 1 : 0);
        notes.push_back({time, beat * cadence->hold, last, cadence->bend, cadence->force, vowels.back()});
        time += beat * (cadence->hold + cadence->rest);
    }
    return notes;
}

double endOf(const Note& note, const Timbre& timbre) {
    return note.start + (timbre.ring > 0 ? timbre.ring : note.seconds);
}

// A line that runs too long loses clauses from its middle: it is known by how it opens and how it ends.
std::vector<Note> composeBriefly(std::vector<Clause> clauses, const Timbre& timbre) {
    for (;;) {
        std::vector<Note> notes = compose(clauses, timbre);
        if (clauses.size() == 1 || endOf(notes.back(), timbre) <= kLongestSeconds) return notes;
        clauses.erase(clauses.begin() + (clauses.size() - 1) / 2);
    }
}

// Voices keep to C, D, E, G and A, like the effects, and so agree with the music.
int noteOnScale(double home, int steps) {
    constexpr std::array kScale{0, 2, 4, 7, 9};
    constexpr int kSize = kScale.size();
    const int homeNote = static_cast<int>(home);
    const int homeDegree =
        static_cast<int>(std::ranges::lower_bound(kScale, homeNote % kOctave) - kScale.begin());
    const int degree = std::max(0, homeNote / kOctave * kSize + homeDegree + steps);
    return degree / kSize * kOctave + kScale[degree % kSize];
}

double hertzOf(double note) {
    constexpr double kConcertA = 69, kConcertAHertz = 440;
    return kConcertAHertz * std::exp2((note - kConcertA) / kOctave);
}

std::array<double, kHarmonics> harmonicsOf(char vowel, double hertz, double brightness) {
    std::array<double, kHarmonics> levels{1};
    for (int i = 1; i < kHarmonics; ++i) {
        const double distance = ((i + 1) * hertz - kFormantHertz[kVowels.find(vowel)]) / kFormantWidthHertz;
        levels[i] = std::pow(brightness, i) * (0.3 + 1.2 * std::exp(-distance * distance));
    }
    return levels;
}

// A sung note swells and closes; a chime is struck and dies away, and cannot bend.
void sing(const Note& note, const Timbre& timbre, std::vector<float>& samples) {
    const bool chimes = timbre.ring > 0;
    const double seconds = endOf(note, timbre) - note.start;
    const double pitch = noteOnScale(timbre.note, note.step);
    const auto harmonics = harmonicsOf(note.vowel, hertzOf(pitch), timbre.brightness);
    const std::size_t first = framesIn(note.start), count = framesIn(seconds);
    samples.resize(std::max(samples.size(), first + count));

    double phase = 0;
    for (std::size_t frame = 0; frame < count; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate, progress = time / seconds;
        const double slide = (chimes ? 0 : note.bend * progress * progress) -
                             timbre.scoop * std::exp(-time / kScoopSeconds) +
                             timbre.vibrato * std::sin(kTurn * kVibratoHertz * (note.start + time));
        phase += kTurn * hertzOf(pitch + slide) / kSampleRate;

        const double opening = std::sin(kTurn / 4 * std::min(1.0, time / kAttackSeconds));
        const double closing = chimes ? std::pow(1 - progress, 4) : std::pow(1 - progress * progress, 2);
        const double envelope = opening * opening * closing;
        double tone = 0, mouth = 1;  // The overtones come and go with the note, as a mouth opens.
        for (int i = 0; i < kHarmonics; ++i) {
            tone += harmonics[i] * mouth * std::sin((i + 1) * phase);
            mouth *= 0.6 + 0.4 * envelope;
        }
        samples[first + frame] += static_cast<float>(note.force * envelope * tone);
    }
}

}  // namespace

Recording chirp(std::string_view line, const Timbre& timbre) {
    Recording voice;
    for (const Note& note : composeBriefly(clausesOf(line), timbre)) sing(note, timbre, voice.samples);
    voice.setLoudness(timbre.loudness);
    return voice;
}

}  // namespace bake
