/*
 * Lays out a question above its answer buttons and carries the tapped answer back to whoever
 * opened the popup. `askWith` stores the listener before the popup opens; a tap then calls it and
 * starts the close, under one guard that the answer buttons share.
 */
#include "game/narrative/player/QuestionPopup.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kQuestion{.z = 10, .tag = 1};
constexpr Slot kTopAnswer{.z = 1, .tag = 2};

struct Column {
    float top;
    float gap;
};
// A row's height is `top` less one `gap` for each row above it: two answers stand at 415 and 190,
// three at 445, 275 and 105.
constexpr Column kTwoAnswers{.top = 415, .gap = 225};
constexpr Column kThreeAnswers{.top = 445, .gap = 170};

}  // namespace

Button& AnswerPopup::addAnswerButton(Handle<Button> button, Slot slot, int answer) {
    return onTap(picture().add(std::move(button), slot), {.guard = &guard_}, [this, answer] {
        if (answerListener_) answerListener_(answer);
        startClosePopup(0);
    });
}

std::string AnswerPopup::entry(const std::vector<std::string>& texts, int number) {
    return number >= 0 && number < std::ssize(texts) ? texts[number] : std::string();
}

std::vector<Button*> QuestionPopup::ask(const std::vector<std::string>& texts, std::span<const int> order) {
    picture().add(
        QBUI::createLabelKV(entry(texts, 0), middle(626), {.size = FONT_SIZE_QA_QUESTION, .box = {640, 160}}),
        kQuestion);

    const Column column = order.size() == 2 ? kTwoAnswers : kThreeAnswers;
    std::vector<Button*> buttons;
    for (int row = 0; row < std::ssize(order); ++row) {
        auto button =
            QBUI::createButtonAnswer(middle(column.top - column.gap * row), entry(texts, order[row]));
        // Tags follow the row, while texts and answers follow `order`: with {3, 1, 2} the top
        // button has tag 2, but shows entry 3 and reports 3.
        buttons.push_back(
            &addAnswerButton(std::move(button), {kTopAnswer.z, kTopAnswer.tag + row}, order[row]));
    }
    return buttons;
}

void askWith(Node& owner, Handle<AnswerPopup> popup, Slot slot, AnswerPopup::AnswerListener answered) {
    popup->addCloseEventListener(std::move(answered));
    openPopup(owner, std::move(popup), slot);
}

}  // namespace game
