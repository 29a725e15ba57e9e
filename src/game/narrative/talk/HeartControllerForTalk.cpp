/*
 * Makes eight hearts of each kind in advance and sends up either the whole set or its first heart,
 * so no heart is created when an effect starts.
 */
#include "game/narrative/talk/HeartControllerForTalk.h"

#include "game/main/hearts/Heart.h"

namespace game {
namespace {

constexpr int kHeartZ = 10;

}  // namespace

HeartControllerForTalk::Hearts HeartControllerForTalk::addHearts(bool like) {
    Hearts added;
    // A reference to the pointer, so that the loop fills the array itself.
    for (Heart*& heart : added) {
        heart = &add(Heart::create(), kHeartZ);
        heart->init(like);
    }
    return added;
}

void HeartControllerForTalk::riseHigh(bool like) {
    bool left = true;
    for (Heart* heart : hearts(like)) {
        heart->startPopRiseEffect(left);
        // The side alternates from heart to heart, which gives four hearts each value.
        left = !left;
    }
}

void HeartControllerForTalk::riseLow(bool like) {
    hearts(like).front()->startPopRiseEffect(false);
}

}  // namespace game
