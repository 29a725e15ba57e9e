// A plain notice: one centred text and a close button, which closes with code 1.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class MessagePop : public QBBasePopup {
public:
    static Handle<MessagePop> create() { return make<MessagePop>(); }
    MessagePop();

    void init(std::string_view message) { setMessage(message); }
    void setMessage(std::string_view message) { message_.setText(message); }

    // Opens one on top of `owner`.
    static void show(Node& owner, int z, std::string_view message);

private:
    Label& message_;
};

}  // namespace game
