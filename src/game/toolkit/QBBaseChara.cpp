/*
 * Creates sprites, records them in figures_, and runs their frame loops and a random stroll. Both
 * setChara forms go through addFigure, whose returned index is what the other calls take. The
 * stroll is a chain: each move ends by choosing another move or a pause, and each pause ends with
 * the same choice. Every link runs on the sprite itself, which is why stopRandomMove only has to
 * stop the sprite's actions.
 */
#include "game/toolkit/QBBaseChara.h"

#include <random>

#include "game/toolkit/QBUtil.h"

namespace game {
namespace {

// The stroll has dice of its own, in whole seconds.
std::mt19937 mtBC{std::random_device("default")()};
std::uniform_int_distribution randomMoveTimeBC(6, 9);
std::uniform_int_distribution randomStopTImeBC(1, 3);
// About one choice in seven is a pause.
std::bernoulli_distribution randomStopBC(0.14);

}  // namespace

int QBBaseChara::setChara(Node& parent, std::string_view name, int frameCount,
                          const CharaPlacement& placement, int firstFrame) {
    // Below two frames the name gets no number and the figure no animation, so startAnime does
    // nothing for it. With 3 frames from firstFrame 1, the names end in 1, 2 and 3.
    if (frameCount < 2) return addFigure(parent, formatted("%s.png", name), placement);
    QBFrameAnimation::Names frames;
    for (int i = 0; i < frameCount; ++i) frames.push_back(formatted("%s%d.png", name, firstFrame + i));
    return setChara(parent, frames, placement);
}

int QBBaseChara::setChara(Node& parent, const QBFrameAnimation::Names& frames,
                          const CharaPlacement& placement) {
    const int index = addFigure(parent, frames.empty() ? "" : frames.front(), placement);
    // addFigure has just put the new figure at the back, so this is the one that gets the loop.
    figures_.back().animation = QBFrameAnimation::createWithForever(frames, placement.secondsEach);
    return index;
}

int QBBaseChara::addFigure(Node& parent, std::string_view frame, const CharaPlacement& placement) {
    auto sprite = Sprite::create(textures().frame(frame));
    sprite->setPosition(placement.position);
    sprite->setAnchor(placement.anchor);
    sprite->setScale(placement.scale);
    parent.add(sprite, placement.slot);
    figures_.push_back({std::move(sprite)});
    // Figures are only ever added at the end, so an index stays good until removeCharaAnimeAll.
    return int(figures_.size()) - 1;
}

void QBBaseChara::replaceChara(const std::string& picture, int index) {
    QBUtil::replaceSprite(getChara(index), picture);
}

bool QBBaseChara::isTap(Vec2 point, int index) const {
    return QBUtil::getRectWithSprite(getChara(index), 1, 1).contains(point);
}

void QBBaseChara::startAnime(int index) {
    // Stopping first keeps a repeated call from running the loop twice.
    stopAnime(index);
    if (const auto& animation = figures_.at(index).animation) getChara(index).run(*animation);
}

void QBBaseChara::stopAnime(int index) {
    if (const auto& animation = figures_.at(index).animation) getChara(index).stop(*animation);
}

void QBBaseChara::randomMove(int index) {
    const Vec2 target = getPosRandom(index);
    // Flipped when the target lies to the right or at the same x, unflipped when it lies to the
    // left.
    flipChara(target.x >= getCharaPos(index).x, index);
    // The time is drawn without regard to distance, so the pace varies: 300 units take 6 to 9
    // seconds, which is 50 down to about 33 a second.
    getChara(index).run(sequence(moveTo(float(randomMoveTimeBC(mtBC)), target), call([this, index] {
                                     stopAnime(index);
                                     randomMoveNextAction(index);
                                 })));
    startAnime(index);
}

void QBBaseChara::randomMoveNextAction(int index) {
    if (randomStopBC(mtBC)) {
        randomMoveDelay(index);
    } else {
        randomMove(index);
    }
}

void QBBaseChara::randomMoveDelay(int index) {
    getChara(index).runAfter(float(randomStopTImeBC(mtBC)), [this, index] { randomMoveNextAction(index); });
}

}  // namespace game
