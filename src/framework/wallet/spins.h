// The stock of spins.
#pragma once

namespace quorbly {

struct Context;

namespace CUtils {
/// Adds to a stock of at least 0, and flies a spin into the header.
void AddMoreSpin(Context& ctx, int value);
}  // namespace CUtils

}  // namespace quorbly
