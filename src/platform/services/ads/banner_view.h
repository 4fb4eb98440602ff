// An ad strip along one edge of the screen. It takes the taps on itself, and leaves the rest to the game.
#pragma once

#include "platform/services/ads/ad.h"

namespace quorbly {

enum class BannerPos { Bottom = 0, Top = 1 };

class BannerView final : public Ad {
public:
    using Ad::Ad;

    /// Does nothing before it has loaded.
    void show(BannerPos position);
    void hide();

private:
    Ref<Node> strips_;
};

}  // namespace quorbly
