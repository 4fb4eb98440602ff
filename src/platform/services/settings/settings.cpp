#include "platform/services/settings/settings.h"

#include <algorithm>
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
        {"/certificateAuthorities", &settings.certificateAuthorities},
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

/// The line of a byte of the text, counting from 1.
std::size_t lineOf(std::string_view text, std::size_t byte) {
    return 1 + static_cast<std::size_t>(std::ranges::count(text.substr(0, std::min(byte, text.size())), '\n'));
}

/// Whether settings stand under that name.
bool isGroup(const std::map<std::string, std::string*>& fields, const std::string& pointer) {
    const auto first = fields.lower_bound(pointer + "/");
    return first != fields.end() && first->first.starts_with(pointer + "/");
}

/// The problem with a leaf that names no setting: it stands where a setting or a group of them should be, or nowhere.
std::string misplaced(const std::map<std::string, std::string*>& fields, const std::string& pointer) {
    if (isGroup(fields, pointer)) {
        return fmt::format("the setting {} is of the wrong type: it must be a group of settings in braces", pointer);
    }
    for (std::size_t slash = pointer.rfind('/'); slash != 0 && slash != std::string::npos;
         slash = pointer.rfind('/', slash - 1)) {
        if (fields.contains(pointer.substr(0, slash))) {
            return fmt::format("the setting {} is of the wrong type: it must be a text in quotes",
                               pointer.substr(0, slash));
        }
    }
    return fmt::format("there is no setting {}", pointer);
}

/// `remedy` ends each message, saying what the player can do about this file.
void readInto(Settings& settings, const std::filesystem::path& file, std::string_view remedy) {
    const auto problem = [&](std::string_view what) {
        return std::runtime_error(fmt::format("{} {}. {}", file.string(), what, remedy));
    };
    const auto settingProblem = [&](std::string_view what) {
        return std::runtime_error(fmt::format("In {}, {}. {}", file.string(), what, remedy));
    };
    if (std::error_code ignored; std::filesystem::is_directory(file, ignored)) {
        throw problem("is a folder, not a settings file");
    }
    const std::optional<std::string> text = readFile(file);
    if (!text) throw problem("cannot be read");
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) throw problem("is empty");
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text around the error, which may be a key.
        throw problem(fmt::format("is not valid JSON (line {})", lineOf(*text, error.byte)));
    }
    if (!root.is_object()) throw problem("must hold a JSON object, in braces");

    const auto fields = fieldsOf(settings);
    const nlohmann::json leaves = root.flatten();
    for (const auto& [pointer, value] : leaves.items()) {
        // Flattening turns empty braces into a null as well, and only those where a group belongs may stand.
        if (value.is_null() && root.at(nlohmann::json::json_pointer(pointer)) == nlohmann::json::object() &&
            isGroup(fields, pointer)) {
            continue;
        }
        const auto field = fields.find(pointer);
        if (field == fields.end()) throw settingProblem(misplaced(fields, pointer));
        if (!value.is_string()) {
            throw settingProblem(
                fmt::format("the setting {} is of the wrong type: it must be a text in quotes", pointer));
        }
        *field->second = value.get<std::string>();
    }
}

}  // namespace

std::string Settings::PromotedApp::storeId() const {
    return referrer.empty() ? packageId : packageId + "&referrer=" + referrer;
}

Settings loadSettings(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    Settings settings;
    readInto(settings, shipped, "The game's own files are damaged: install it again.");
    if (std::error_code ignored; std::filesystem::exists(overrides, ignored)) {
        readInto(settings, overrides, "Mend it, or delete it to play with the shipped settings.");
    }
    return settings;
}

}  // namespace quorbly
