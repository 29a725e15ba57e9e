/*
 * Gives each spoken line of the story tables a job that sings it. One table says who speaks and
 * another what is said; they are matched by scene and by the line's place in that scene, not by
 * its number. The voices are read once and shared by all the scripts. Singing and encoding happen
 * later, inside the job's make.
 */
#include "bake/sound/VoiceJobs.h"

#include <fstream>
#include <map>
#include <sstream>

#include "bake/Digest.h"
#include "bake/sound/Chirps.h"
#include "bake/sound/Mp3Encoder.h"
#include "engine/core/Format.h"

namespace bake {
namespace {

// Raise this when the same lines should give other bytes.
constexpr int kVoiceRecipe = 1;
// A line with this text gets no job.
constexpr std::string_view kEffectLine = "<<effect>>";

struct Script {
    const char* settings;
    const char* texts;
    // Positions such as %3$ pick one argument and skip the others. For scene 1 2 and its third
    // line, the stage pattern gives voice_stage_010203.mp3 and the ending's gives
    // voice_END_0203.mp3. Where a pattern leaves out a scene number, scenes that differ only in
    // that number would share file names.
    const char* voiceFile;  // From the scene's two numbers and the line's place in it.
};
constexpr Script kScripts[] = {
    {"db_op_chara", "db_op_en", "voice_OP_%3$02d.mp3"},
    {"db_story_chara", "db_story_en", "voice_stage_%02d%02d%02d.mp3"},
    {"db_end_chara", "db_end_en", "voice_END_%2$02d%3$02d.mp3"},
    {"db_talk_param", "db_talk_en", "voice_talk_%02d%02d%02d.mp3"},
    {"db_fork_talk_param", "db_fork_talk_en", "voice_fork_%3$02d.mp3"},
};

using Timbres = std::map<std::string, Timbre>;
using Scene = std::pair<int, int>;
// A scene's lines in order, each as what follows its three numbers in the table.
using Scenes = std::map<Scene, std::vector<std::string>>;

Result<Timbres> readTimbres(const Path& path) {
    Timbres timbres;
    std::ifstream file(path);
    for (std::string row; std::getline(file, row);) {
        std::istringstream fields(row);
        std::string speaker;
        if (!(fields >> speaker) || speaker.starts_with('#')) continue;
        Timbre& t = timbres[speaker];
        fields >> t.note >> t.pace >> t.chatter >> t.brightness >> t.scoop >> t.vibrato >> t.ring >>
            t.loudness;
        // The stream has failed if any of the eight numbers is missing. Pace must be positive
        // because compose divides by it to get the length of a beat.
        if (!fields || t.pace <= 0) return Failure{speaker + " needs eight numbers, and a pace above zero"};
    }
    return timbres;
}

// Rows with the same three numbers are one line.
Scenes readScenes(const Path& path) {
    Scenes scenes;
    std::ifstream file(path);
    int lastNumber = 0;
    for (std::string row; std::getline(file, row);) {
        std::istringstream fields(row);
        Scene scene;
        int number = 0;
        // Rows that do not open with three whole numbers, such as headings or blank lines, are
        // passed over.
        if (!(fields >> scene.first >> scene.second >> number)) continue;
        std::string rest;
        // Stopping at the carriage return keeps Windows line endings out of the text.
        std::getline(fields >> std::ws, rest, '\r');
        std::vector<std::string>& lines = scenes[scene];
        // The check for an empty scene matters when a new scene opens with the number that the
        // last one ended on. Rows numbered 1, 1, 3 make two lines, at places 0 and 1, and the
        // joined rows get no space between them.
        if (lines.empty() || number != lastNumber) lines.emplace_back();
        lines.back() += rest;
        lastNumber = number;
    }
    return scenes;
}

// A speaker sounds like its portrait where that has a voice of its own: "quin" shown as "quin03" is a child.
Result<Timbre> timbreOf(const std::string& settings, const Timbres& timbres) {
    std::istringstream fields(settings);
    std::string speaker;
    fields >> speaker;
    for (std::string picture; fields >> picture;) {
        // The first picture that fits wins. Requiring the speaker's name as a prefix keeps another
        // character's portrait in the same row from lending its voice.
        if (picture.starts_with(speaker) && timbres.contains(picture)) return timbres.at(picture);
    }
    if (timbres.contains(speaker)) return timbres.at(speaker);
    return Failure{"the speaker \"" + speaker + "\" has no row in voices.txt"};
}

// The key holds the text and the voice's numbers but not the speaker's name, so changing one row
// of voices.txt changes the keys of only the lines sung with it.
Job voiceJob(const std::string& output, const Path& source, const std::string& text, const Timbre& t) {
    return {.output = output,
            .source = source,
            .key = digestOf("voice", kVoiceRecipe, text, t.note, t.pace, t.chatter, t.brightness, t.scoop,
                            t.vibrato, t.ring, t.loudness),
            .make = [text, t] { return encodeMp3(chirp(text, t)); }};
}

void addScript(const Path& tables, const Script& script, const Timbres& timbres, Jobs& jobs) {
    const Path source = tables / script.settings;
    // Not const, because looking up a scene without texts below adds an empty one. Its size of 0
    // then reports the line as lacking text.
    Scenes texts = readScenes(tables / script.texts);
    for (const auto& [scene, lines] : readScenes(source)) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string output = engine::formatted(script.voiceFile, scene.first, scene.second, i + 1);
            const Result<Timbre> timbre = timbreOf(lines[i], timbres);
            // This must come first, since the last branch reads the text at i. The voice is
            // checked before the effect mark, so an effect line also needs a speaker with a voice.
            if (i >= texts[scene].size()) {
                jobs.push_back(failedJob(output, source, {output + " has no text in " + script.texts}));
            } else if (!timbre) {
                jobs.push_back(failedJob(output, source, timbre.failure()));
            } else if (texts[scene][i] != kEffectLine) {
                jobs.push_back(voiceJob(output, source, texts[scene][i], *timbre));
            }
        }
    }
}

}  // namespace

void addVoiceJobs(const Path& content, Jobs& jobs) {
    const Path cast = content / "sound/voices.txt";
    const Result<Timbres> timbres = readTimbres(cast);
    // One failed job without an output name stands for the whole cast, instead of a failure for
    // each line.
    if (!timbres) return jobs.push_back(failedJob("", cast, timbres.failure()));
    for (const Script& script : kScripts) addScript(content / "tables", script, *timbres, jobs);
}

}  // namespace bake
