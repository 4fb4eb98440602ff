// The addresses, ids and keys that differ from one publisher to another. docs/settings.md describes each.
#pragma once

#include <filesystem>
#include <string>

namespace quorbly {

struct Settings {
    struct PromotedApp {
        std::string packageId;
        std::string referrer;  ///< Already URL-encoded.

        /// What follows "id=" in the address of its store page.
        [[nodiscard]] std::string storeId() const;
    };

    struct PromotedApps {
        PromotedApp tessaly;
        PromotedApp numbrook;
        PromotedApp lumaroo;
        PromotedApp tindlebo;
    };

    struct AdUnits {
        std::string admobBanner;
        std::string admobInterstitial;
        std::string admobRewarded;
        std::string readAdExBanner;
        std::string readAdExInterstitial;
        std::string adExInterstitial;
    };

    std::string server;            ///< Empty for the embedded backend.
    std::string contentServer;     ///< Empty for `server`.
    std::string cloudFunctions;    ///< Empty for `server`.
    std::string dictionaryServer;  ///< Empty for `server`.
    std::string dictionaryKey;
    std::string gameServerApiKey;
    std::string gameServerSecretKey;
    std::string certificateAuthorities;  ///< A PEM file trusted beside the system's authorities; empty for none.

    std::string storeHost;
    std::string packageId;
    std::string supportEmail;
    std::string privacyPage;
    std::string socialPage;
    std::string socialPictureServer;

    PromotedApps promotedApps;
    AdUnits adUnits;
};

/// Reads the shipped file, then the player's own over it, when that exists. Throws std::runtime_error, naming the file
/// and the setting but never a value, when one is malformed.
Settings loadSettings(const std::filesystem::path& shipped, const std::filesystem::path& overrides = {});

}  // namespace quorbly
