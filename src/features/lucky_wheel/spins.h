// The stock of spins, and the way to the wheel.
#pragma once

namespace quorbly {

struct Context;

namespace CUtils {
/// Opens the wheel, or the video for a spin while `Const::IS_REWARD_AD_SHOW_FromSpin` is set.
void btnFreeSpin(Context& ctx);
void AddMoreSpin(Context& ctx, int value);
}  // namespace CUtils

}  // namespace quorbly
