/*
 * Draws small SVG sources into a temporary art folder, bakes them and reads back the PNG files,
 * atlas sheets and frame lists. Each run plans its jobs anew from the sources as they then stand,
 * while the assets and cache of earlier runs under the same build name remain. So a test can
 * change a library, the palette or the key and count what is written again.
 */
#include "bake/pictures/PictureJobs.h"

#include <gmock/gmock.h>

#include "bake/Oven.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using engine::Pixel;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel kGold{255, 128, 0, 255};
// Covers columns 2 to 5 and rows 3 to 7, from which the areas and offsets expected below follow.
constexpr const char* kDot = R"~(<rect x="2" y="3" width="4" height="5" fill="var(--gold)"/>)~";

class Pictures : public testing::Test {
protected:
    Pictures() { folder.write("art/common/palette.css", ":root { --gold: #ff8000; --mint: #00ff80; }"); }

    void draw(const std::string& name, const std::string& body, int side = 10) {
        const std::string size = '"' + std::to_string(side) + '"';
        folder.write("art/" + name, R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width=)" +
                                        size + " height=" + size + ">\n" + body + "</svg>");
    }

    Report run(const std::string& build = "build") {
        Jobs jobs;
        addPictureJobs(folder.path("art"), key, jobs);
        return runJobs(jobs, {folder.path(build + "/assets"), folder.path(build + "/cache"), 2});
    }

    std::string asset(const std::string& name) const { return folder.read("build/assets/" + name); }

    support::TempFolder folder;
    engine::TextureKey key{1, 2, 3, 4};
};

TEST_F(Pictures, LibrariesNestAndLendTheirShapesWithoutBeingDrawn) {
    // The two libraries include each other, so reading them must not go round for ever. The
    // full-size rect would cover the picture if a library were drawn, and the missing id does no
    // harm because nothing uses `unused`.
    draw("common/dots.svg", R"(<xi:include href="things.svg"/><g id="dot">)" + std::string(kDot) + "</g>");
    draw("common/things.svg", R"(<xi:include href="dots.svg"/><use id="thing" href="#dot"/>
                                 <rect width="10" height="10"/><use id="unused" href="#from-elsewhere"/>)");
    draw("loose/Deep/thing.svg", R"(<xi:include href="../../common/things.svg"/><use href="#thing" x="1"/>)");
    ASSERT_THAT(run().problems, IsEmpty());

    const auto picture = engine::decodePng(asset("Deep/thing.png"));
    ASSERT_TRUE(picture);
    // The dot starts at column 2, and the x of 1 on its use moves it to 3.
    EXPECT_EQ(picture->inkedArea(), (engine::PixelRect{3, 3, 4, 5}));
    EXPECT_EQ(picture->at(3, 3), kGold);
}

TEST_F(Pictures, EveryAtlasIsWrittenAndItsFramesAreTrimmed) {
    draw("atlas/tex_ui_main/dot.svg", kDot);
    draw("atlas/tex_ui_main/clear.svg", "");
    ASSERT_THAT(run().problems, IsEmpty());

    for (std::string_view name : kAtlasNames) {
        const auto list = engine::readFrameList(asset(std::string(name) + ".plist"));
        ASSERT_TRUE(list) << name;
        const auto packed = engine::openAtlas(asset(list->textureFile), key);
        // Carries a failure to open into the same check as a failure to unpack.
        const auto sheet = packed ? packed->unpack() : packed.failure();
        ASSERT_TRUE(sheet) << name;
        EXPECT_FALSE(sheet->pixels.empty()) << name;
        if (name != "tex_ui_main") continue;
        // The clear picture keeps its size of 10 by 10 but takes no room. The dot loses its
        // margins, which live on as the offset 2, 3, and lies at 1, 1 behind the sheet's clear
        // border.
        EXPECT_THAT(list->frames, ElementsAre(engine::AtlasFrame{"clear.png", {}, 0, 0, 10, 10},
                                              engine::AtlasFrame{"dot.png", {1, 1, 4, 5}, 2, 3, 10, 10}));
        EXPECT_EQ(sheet->at(1, 1), kGold);
    }
}

TEST_F(Pictures, FollowTheirLibrariesColoursAndKeyAndEndAsAFreshBakeWould) {
    const std::string body = R"(<xi:include href="../../common/dots.svg"/><use href="#dot"/>)";
    draw("common/dots.svg", "<g id='dot'/>");
    draw("loose/Deep/a.svg", body);
    draw("atlas/tex_ui_main/b.svg", body);
    run();

    draw("common/dots.svg", "<g id='dot'>" + std::string(kDot) + "</g>");
    // The 3 are the loose picture and the sheet and frame list of tex_ui_main.
    EXPECT_EQ(run().written, 3);
    folder.write("art/common/palette.css", ":root { --gold: #ff8000; --coral: red; }");
    EXPECT_EQ(run().written, 0) << "no picture uses those colours";
    folder.write("art/common/palette.css", ":root { --gold: yellow; }");
    EXPECT_EQ(run().written, 3);
    key[3] = 5;
    // Only the sheets depend on the key, so one file is written for each atlas.
    EXPECT_EQ(run().written, std::ssize(kAtlasNames));

    // A bake from an empty cache must give the same bytes as the chain of partial ones above.
    run("fresh");
    for (const std::string name : {"Deep/a.png", "tex_ui_main.pvr.ccz", "tex_ui_main.plist"}) {
        EXPECT_EQ(asset(name), folder.read("fresh/assets/" + name)) << name;
    }
}

TEST_F(Pictures, ABadSourceIsNamedWithTheReason) {
    const struct {
        const char* file;
        const char* body;
        const char* reason;
        int side = 10;
    } cases[] = {
        {"loose/a.svg", "<g fill='var(--golf)'/>", "line 2: the palette has no colour --golf"},
        {"loose/a.svg", "<!-- two\nlines -->\n<g></h>", "line 4: "},
        {"loose/a.svg", "<g x='1' x='2'/>", "XML parse error"},
        {"loose/a.svg", R"(<xi:include href="gone.svg"/>)", "gone.svg: there is no such file"},
        {"loose/a.svg", "<xi:include href='../common/holed.svg'/>", "an include is written"},
        {"loose/a.svg", "<use href='#nobody'/>", "nothing has the id #nobody"},
        {"loose/a.svg", R"(<xi:include href="../common/holed.svg"/><use href="#holed"/>)",
         "#paint, used in holed.svg"},
        {"loose/a.svg", "", "needs a width", 0},
        {"loose/a.svg", "", "longer than 4096", 99999},
        {"atlas/tex_ui_promo/taken.svg", "", "tex_ui_main/taken.svg"},
        {"atlas/tex_ui_mian/a.svg", "", "no atlas called tex_ui_mian"},
    };
    // The missing #paint is no problem while this is only a library; it becomes one in the case
    // that uses the shape.
    draw("common/holed.svg", "<g id='holed'><rect fill='url(#paint)'/></g>");
    draw("atlas/tex_ui_main/taken.svg", kDot);
    for (const auto& [file, body, reason, side] : cases) {
        draw(file, body, side);
        EXPECT_THAT(run().problems, ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
        // Each run must report exactly one problem, so the bad source goes before the next case.
        std::filesystem::remove(folder.path("art/") + file);
    }
}

TEST_F(Pictures, AnOverflowingAtlasIsNamedWithItsLargestFrame) {
    // A side of 2047 is within the 4096 allowed for a picture, but with a clear pixel on each side
    // it needs 2049, more than a sheet's 2048.
    draw("atlas/tex_ui_main/huge.svg", "<rect width='2047' height='2'/>", 2047);
    EXPECT_THAT(run().problems,
                ElementsAre(AllOf(HasSubstr("tex_ui_main: the frames do not fit"), HasSubstr("huge.png"))));
}

TEST_F(Pictures, TheBudgetIsSixFullAtlases) {
    const auto fill = [&](std::string_view atlas, int side) {
        const engine::FrameList list{"sheet", {{"a.png", {1, 1, side, side}}}};
        folder.write(std::string(atlas) + ".plist", engine::writeFrameList(list));
    };
    // Only frame lists are written, no sheets, so the budget is reckoned from the lists. A frame
    // of 2046 with its border fills a sheet of 2048; after six of those, a single pixel in a
    // seventh atlas is too much.
    for (int i = 0; i < 6; ++i) fill(kAtlasNames[i], 2046);
    EXPECT_TRUE(checkAtlasBudget(folder.path()));
    fill(kAtlasNames[6], 1);
    EXPECT_FALSE(checkAtlasBudget(folder.path()));
}

}  // namespace
}  // namespace bake
