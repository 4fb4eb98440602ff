// The ways into the dialogs that pay for a rewarded video.
#pragma once

#include <functional>
#include <string_view>

#include "framework/dialogs/dialog_controller.h"

namespace quorbly {

class Button;

namespace CUtils {

/// Offers the sign-in reward, plainly or doubled.
void Show2XDialog(Context& ctx, int coins, std::string_view title);
/// Shows a video whose completion runs `onWatched` and opens the dialog that pays twice `coins`. That one then goes
/// on to `scene`, or for 0 to the dialog that the reward came from.
void ShowRewardAds(Context& ctx, int coins, int scene, std::function<void()> onWatched = {});
/// Enables the button and, when a video is ready, leaves it without any action.
void CheckForDoubleCoin(Context& ctx, Button& button);

/// Offers a video for coins: answers the dialog of the offer, or null when the dialog stack refused it.
Dialog* btnVideoAdFreeCoins(Context& ctx, DialogShow option = DialogShow::STACK);
/// Opens the lucky wheel; or, with `IS_REWARD_AD_SHOW_FromSpin` set, offers a video for a spin.
void btnFreeSpin(Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
