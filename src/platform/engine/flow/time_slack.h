// Sums of frame times fall a hair short of the round figures that waits and tweens are given.
#pragma once

namespace quorbly {

inline constexpr double kTimeSlack = 1e-4;

}  // namespace quorbly
