// What the host decides about the purchase service.
#pragma once

#include <filesystem>
#include <string>

namespace quorbly {

struct PurchaseConfig {
    /// Lies outside the persistent folder, so that a data wipe leaves the player what they bought.
    std::filesystem::path ledgerFile;
    std::string platformName = "Linux";
    /// Whether the platform lets the player ask for their earlier purchases, as those of Apple do.
    bool restoresOnRequest = false;
};

}  // namespace quorbly
