// The popups that take one answer, and tell it at once, before they have closed.
#pragma once

#include <span>

#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class AnswerPopup : public QBBasePopup {
public:
    using AnswerListener = std::function<void(int answer)>;

    void addCloseEventListener(AnswerListener listener) { answerListener_ = std::move(listener); }

protected:
    explicit AnswerPopup(std::string_view picture) : QBBasePopup(picture) {}

    Button& addAnswerButton(Handle<Button> button, Slot slot, int answer);
    // Of a table's question, which is entry 0, and its answers. Empty for one that it lacks.
    static std::string entry(const std::vector<std::string>& texts, int number);

private:
    AnswerListener answerListener_;
    TapGuard guard_;
};

// A question over a column of two or three answers.
class QuestionPopup : public AnswerPopup {
protected:
    QuestionPopup() : AnswerPopup("popup_m.png") {}

    // `order` has the answers' numbers from the top down. Returns their buttons in that order.
    std::vector<Button*> ask(const std::vector<std::string>& texts, std::span<const int> order);
};

// Adds such a popup to its owner and opens it.
void askWith(Node& owner, Handle<AnswerPopup> popup, Slot slot, AnswerPopup::AnswerListener answered);

}  // namespace game
