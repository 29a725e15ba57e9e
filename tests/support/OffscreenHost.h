// A fake host that really draws, on no display. Its test program links velloquin_hosts.
#pragma once

#include <gtest/gtest.h>

#include "hosts/common/Surface.h"
#include "support/FakeHost.h"

namespace support {

class OffscreenHost : public FakeHost {
public:
    SDL_Renderer* openRenderer() override {
        opened_ = hosts::Surface::openOffscreen(surface);
        EXPECT_TRUE(opened_) << opened_.failure().reason;
        return opened_ ? (*opened_)->renderer() : nullptr;
    }

private:
    hosts::Surface::Opened opened_;
};

}  // namespace support
