#include "platform/services/settings/settings.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

/// Every setting by its JSON pointer.
std::map<std::string, std::string*> fieldsOf(Settings& settings) {
    std::map<std::string, std::string*> fields{
        {"/server", &settings.server},
        {"/contentServer", &settings.contentServer},
        {"/cloudFunctions", &settings.cloudFunctions},
        {"/dictionaryServer", &settings.dictionaryServer},
        {"/dictionaryKey", &settings.dictionaryKey},
        {"/gameServerApiKey", &settings.gameServerApiKey},
        {"/gameServerSecretKey", &settings.gameServerSecretKey},
        {"/storeHost", &settings.storeHost},
        {"/packageId", &settings.packageId},
        {"/supportEmail", &settings.supportEmail},
        {"/privacyPage", &settings.privacyPage},
        {"/socialPage", &settings.socialPage},
        {"/socialPictureServer", &settings.socialPictureServer},
        {"/adUnits/admobBanner", &settings.adUnits.admobBanner},
        {"/adUnits/admobInterstitial", &settings.adUnits.admobInterstitial},
        {"/adUnits/admobRewarded", &settings.adUnits.admobRewarded},
        {"/adUnits/readAdExBanner", &settings.adUnits.readAdExBanner},
        {"/adUnits/readAdExInterstitial", &settings.adUnits.readAdExInterstitial},
        {"/adUnits/adExInterstitial", &settings.adUnits.adExInterstitial},
    };
    const auto addApp = [&](std::string_view name, Settings::PromotedApp& app) {
        fields[fmt::format("/promotedApps/{}/packageId", name)] = &app.packageId;
        fields[fmt::format("/promotedApps/{}/referrer", name)] = &app.referrer;
    };
    addApp("tessaly", settings.promotedApps.tessaly);
    addApp("numbrook", settings.promotedApps.numbrook);
    addApp("lumaroo", settings.promotedApps.lumaroo);
    addApp("tindlebo", settings.promotedApps.tindlebo);
    return fields;
}

void readInto(Settings& settings, const std::filesystem::path& file) {
    const auto problem = [&](std::string_view what) {
        return std::runtime_error(fmt::format("{}: {}", file.string(), what));
    };
    const std::optional<std::string> text = readFile(file);
    if (!text) throw problem("cannot be read");
    // The parser's own message quotes the text around the error, which may be a key.
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) throw problem("is not a JSON object");

    const auto fields = fieldsOf(settings);
    const nlohmann::json leaves = root.flatten();
    for (const auto& [pointer, value] : leaves.items()) {
        if (value.is_null()) continue;
        const auto field = fields.find(pointer);
        if (field == fields.end()) throw problem(fmt::format("there is no setting {}", pointer));
        if (!value.is_string()) throw problem(fmt::format("{} must be a text", pointer));
        *field->second = value.get<std::string>();
    }
}

}  // namespace

std::string Settings::PromotedApp::storeId() const {
    return referrer.empty() ? packageId : packageId + "&referrer=" + referrer;
}

Settings loadSettings(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    Settings settings;
    readInto(settings, shipped);
    if (std::error_code ignored; std::filesystem::exists(overrides, ignored)) readInto(settings, overrides);
    return settings;
}

}  // namespace quorbly
