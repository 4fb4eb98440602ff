// The fixture of a scenario test: one player with a fresh installation.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/player.h"

namespace quorbly {

struct Scenario : testing::Test, Player {};

}  // namespace quorbly
