// The e-mail with which a player asks for support.
#pragma once

#include <string>
#include <string_view>

#include "state/position.h"

namespace quorbly {

struct SupportReport {
    std::string versionText;
    std::string playerId;
    Position active;
    int dailyPuzzleIndex = 0;
    int multiplayerPuzzleIndex = 0;
};

/// A "mailto:" address whose body leaves room to write above the report.
std::string supportMailUrl(std::string_view address, const SupportReport& report);

}  // namespace quorbly
