// Every picture, sound and voice that a row or a particle file implies has been baked.
#include <filesystem>
#include <set>

#include "content/Content.h"
#include "engine/core/Format.h"
#include "engine/graphics/AtlasFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "game/data/Constants.h"
#include "game/data/TableKeys.h"

namespace content {
namespace {

using engine::formatted;

// SetUp gathers two sets of names for each test: the files directly in the assets folder, and the
// frames inside its tex_ atlases. A picture may therefore exist in either form, and expectAsset
// accepts both.
class ImpliedAssets : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(VELLOQUIN_ASSETS)) {
            const std::string name = entry.path().filename();
            files.insert(name);
            if (!name.starts_with("tex_") || !name.ends_with(".plist")) continue;
            const auto list = engine::readFrameList(read(name));
            // A fatal failure in SetUp keeps the test's body from running, so half-filled sets
            // cannot lead to a string of false reports.
            ASSERT_TRUE(list) << name;
            for (const engine::AtlasFrame& frame : list->frames) frames.insert(frame.name);
        }
    }

    static std::string read(const std::string& name) {
        const auto bytes = engine::readFile(VELLOQUIN_ASSETS "/" + name);
        return bytes ? *bytes : "";
    }

    // A missing asset is reported once, at the first row that needs it.
    void expectAsset(const Row& row, const std::string& name) {
        // The insert both asks and remembers: it fails for a file that exists, and otherwise adds
        // the missing name, so that later rows needing it stay silent. After a fault the set holds
        // more than the folder does, but only until the next test, which gets a fixture of its
        // own.
        if (!frames.contains(name) && files.insert(name).second) fault(row, "there is no " + name);
    }

    // The face's column follows the body's, and the face's file carries both fields. Body 2 with
    // face 5 at size "story" needs chara_story_body_2.png and chara_story_face_2_5.png. The fields
    // go in as text, so a leading zero is kept.
    void expectFigure(const Row& row, const std::string& size, int bodyColumn) {
        const std::string body = row.field(bodyColumn);
        expectAsset(row, formatted("chara_%s_body_%s.png", size, body));
        expectAsset(row, formatted("chara_%s_face_%s_%s.png", size, body, row.field(bodyColumn + 1)));
    }

    void expectStoryPictures(const Row& row) {
        // "N" lights neither portrait; so would a slip of the pen.
        const std::set<std::string> sides{"L", "R", "LR", "N"};
        if (!sides.contains(row.field(4))) fault(row, "there is no side " + row.field(4));
        // Each body column is followed by its face, so columns 5 to 8 hold two figures. Only the
        // exact text "0" means that none is needed.
        for (int bodyColumn : {5, 7}) {
            if (row.field(bodyColumn) != "0") expectFigure(row, "story", bodyColumn);
        }
        // A blank field reads as 0 and asks for no picture, while 7 asks for story_image07.png.
        if (row.number(9) > 0) expectAsset(row, formatted("story_image%02d.png", row.number(9)));
    }

    std::set<std::string> files;
    std::set<std::string> frames;
};

TEST_F(ImpliedAssets, EveryLineHasItsPictures) {
    for (const Script* script : kScripts) {
        for (const Row& row : readTable(script->settings)) {
            script->kind == Script::Story ? expectStoryPictures(row) : expectFigure(row, "large", 4);
        }
    }
}

TEST_F(ImpliedAssets, EverySpokenLineHasItsVoice) {
    for (const Script* script : kScripts) {
        // Rows are first joined into whole lines by three numbers, then gathered into scenes by
        // two. Joining first matters, because the voice is found by counting lines, not rows.
        for (const auto& [scene, lines] : grouped(textsOf(readTable(script->texts + "_en"), 3), 2)) {
            for (int i = 0; i < std::ssize(lines); ++i) {
                // An effect has no voice but keeps its place in the count: if the second line is
                // an effect, the third still asks for voice 3.
                if (lines[i].text == game::STORY_EFFECT_TAG) continue;
                expectAsset(lines[i], script->voiceOf(scene[0], scene[1], i + 1));
            }
        }
    }
}

TEST_F(ImpliedAssets, EveryStageHasItsPicturesSoundsAndNumbers) {
    using enum game::KEY_STAGE_PARAM;
    for (int stage = 1; stage <= game::STAGE_ALL; ++stage) {
        const auto row = [&](game::KEY_STAGE_PARAM key) {
            // The table holds one block of MAX_STAGE rows for each key, with stage 1 first. Key 2
            // at stage 3 is thus at index 2 * MAX_STAGE + 2.
            return rowAt("db_stage_param", static_cast<int>(key) * game::MAX_STAGE + stage - 1);
        };
        for (auto key : {Background, Foreground, BodyPicture, HeadPicture, HairPicture, FoodPicture}) {
            expectAsset(row(key), row(key).text + ".png");
        }
        for (auto key :
             {FoodSound, GaugeSound, StoryPictureSound, MainMusic, BonusTimeMusic, StoryMusic, TalkMusic}) {
            expectAsset(row(key), row(key).text + ".mp3");
        }
        for (auto key : {MaxExperience, FoodExperience, SpecialFoodExperience, FaceCount}) {
            if (row(key).number(0) <= 0) fault(row(key), "this must be a number above 0");
        }
        constexpr int kFixedFaces = 3;  // Plain, pleased and cross.
        for (int face = 1; face <= std::max(kFixedFaces, row(FaceCount).number(0)); ++face) {
            expectAsset(row(FacePicture), formatted("%s_%d.png", row(FacePicture).text, face));
        }
        expectAsset(row(StoryPictureSound), formatted("story_image%02d.png", stage));
    }
}

TEST_F(ImpliedAssets, EveryEndingAndHelpPageHasItsBackdrop) {
    for (const auto& [scene, lines] : grouped(readTable(kEndings.settings), 2)) {
        // Endings count from 1 and these lists from 0. An ending beyond the list makes at throw,
        // which fails the test.
        expectAsset(lines.front(), game::BGM_ENDINGS.at(scene[1] - 1));
        expectAsset(lines.front(), game::BG_ENDINGS.at(scene[1] - 1));
    }
    for (const Row& page : readTable("db_help_en"))
        expectAsset(page, formatted("help_%02d.png", page.number(0)));
}

TEST_F(ImpliedAssets, EveryParticleFileHasItsPicture) {
    for (const std::string& name : files) {
        if (!name.starts_with("par_") || !name.ends_with(".plist")) continue;
        auto effect = engine::readPropertyList(read(name));
        ASSERT_TRUE(effect) << name << ": " << effect.failure().reason;
        const std::string picture = (*effect)["picture"].asText();
        // Only an atlas frame will do here; a loose picture file, which expectAsset would accept,
        // is not enough.
        EXPECT_TRUE(frames.contains(picture)) << "content/particles/" << name << ": no atlas has " << picture;
    }
}

}  // namespace
}  // namespace content
