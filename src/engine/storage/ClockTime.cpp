/*
 * Reads the clock, shifts moments and converts them for storage, keeping long ago apart from real
 * times throughout.
 */
#include "engine/storage/ClockTime.h"

#include "engine/Engine.h"

namespace engine {

ClockTime ClockTime::now() {
    return ofReading(host().wallClock());
}

ClockTime ClockTime::movedBy(long long change) const {
    // Must come first, since at() would pull long ago up to the earliest real time.
    if (isLongAgo()) return *this;
    // Two readings of the clock are never farther apart than this.
    return at(seconds_ + std::clamp(change, -2 * kFarthest, 2 * kFarthest));
}

ClockTime ClockTime::fromStored(const Value& stored) {
    const long long seconds = stored.asWhole();
    return seconds == kNeverWritten || seconds == kEnded ? longAgo() : at(seconds);
}

Value ClockTime::toStored() const {
    if (isLongAgo()) return kEnded;
    return seconds_ == kNeverWritten || seconds_ == kEnded ? kEnded + 1 : seconds_;
}

}  // namespace engine
