/*
 * Feeds the same bytes to the loader as seven different tables, queries them, then fills and lays
 * out one text.
 */
#include "Fuzzer.h"
#include "engine/text/Typesetter.h"
#include "game/data/GameDM.h"
#include "game/data/ParamLoader.h"
#include "game/data/Placeholder.h"
#include "game/data/Services.h"

using namespace game;

// The bytes as a table of each shape, and its first line as a text on screen.
void fuzz(std::string_view bytes) {
    // Engine and store are static, so they are built once and serve all later inputs.
    static engine::Engine engine(fuzzedHost());
    static const auto saveStore = GameDM::create();
    services().saveStore = saveStore.get();
    for (const char* table : {"db_text_zh-Hans", "db_story_zh-Hans", "db_story_chara", "db_stage_param",
                              "db_talk_stage", "db_talk_param", "db_talk_qa_param"}) {
        fuzzedHost().assets.write(table, bytes);
    }
    // Without this, lookups could answer from tables cached for an earlier input.
    ParamLoader::dropCaches();

    ParamLoader::getStoryStageText(1, 2);
    ParamLoader::getStoryStageChara(1, 2);
    ParamLoader::getStageParam(KEY_STAGE_PARAM::FoodPicture, 3);
    ParamLoader::getTalkStage(2);
    ParamLoader::getTalkParam(1, ParamLoader::TALK_TYPE::AfterAnswer1);
    ParamLoader::getTalkQAParamAll();
    const std::string line = fillPlaceholder(ParamLoader::getParamText(KEY_TEXT::GemName), 3);
    // The cut counts bytes, so it may split a character and give the layout invalid UTF-8.
    engine.typesetter().layOut(line.substr(0, 100), {.size = 25, .box = {420, 224}});
}
