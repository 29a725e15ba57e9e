// What the story, talk and fork players share: a modal layer that pages through voiced lines in a text box.
#pragma once

#include "game/narrative/player/StoryText.h"
#include "game/toolkit/AudioEnginePX.h"
#include "game/toolkit/QBBaseLayer.h"

namespace game {

class ScenePlayer : public QBBaseLayer, public StoryText::Owner {
public:
    void btnLeftTapped() override;
    void btnRightTapped() override;
    void btnSkipTapped() override { stopVoice(); }

protected:
    // How one player differs from the others.
    struct Manner {
        StoryText::TYPE type;
        AudioEnginePX::Voice voice;
        std::string_view droppedVoiceLog;  // Takes the file's name.
        Slot charaBase;
        Slot textBox;
    };
    struct Line {
        std::string speaker;  // A tag for ParamLoader::getCharaName.
        std::string text;
    };

    explicit ScenePlayer(const Manner& manner);

    // Shows the figures and pictures of the current line.
    virtual void setChara() = 0;
    // Puts the current line's buttons, text and voice up; `back` when the left arrow led to it.
    virtual void checkStoryTextNext(bool back) = 0;
    // The right arrow was tapped on the last line.
    virtual void pagedPastEnd() {}
    // Lines count from 1 here. Empty for no voice.
    virtual std::string getVoiceFile(int number) const = 0;

    // Starts again at the first line. Whatever the tables lack, there is at least one, to go on from; a blank
    // record is added to `records` for it.
    template <class Record>
    void setLines(std::vector<Record>& records, std::vector<std::string> texts) {
        if (records.empty()) {
            records.emplace_back();
            texts.clear();
        }
        texts.resize(records.size());
        lines_.clear();
        for (const Record& record : records) lines_.push_back({record.speaker, texts[lines_.size()]});
        current_ = 0;
    }
    int currentLine() const { return current_; }
    int lastLine() const { return static_cast<int>(lines_.size()) - 1; }
    bool hasMoreLines() const { return current_ < lastLine(); }
    const Line& line() const { return lines_[current_]; }
    void turnTo(int index);

    // Fades the figures in, and then calls.
    void fadeinChara(std::function<void()> shown);
    // The arrows, for a line from which the right one does, or does not, lead on.
    void showArrows(bool more) { textBox_.setMenuVisibleArrow(current_ > 0, more); }
    void hideArrows() { textBox_.setMenuVisibleArrow(false, false); }
    void showStoryText();

    void playVoice();
    void stopVoice() const;
    void clearVoiceChache() const;

    ColourLayer& backLayer() const { return backLayer_; }
    Layer& charaBase() const { return charaBase_; }
    StoryText& textBox() const { return textBox_; }

private:
    Layer& initCharaBase();
    StoryText& initStoryText();

    const Manner manner_;
    ColourLayer& backLayer_;
    Layer& charaBase_;
    StoryText& textBox_;
    std::vector<Line> lines_{Line{}};
    int current_ = 0;
    int voiceId_ = AudioPlayer::kNoSound;
};

}  // namespace game
