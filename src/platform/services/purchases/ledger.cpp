#include "platform/services/purchases/ledger.h"

#include <fmt/core.h>

#include "platform/engine/core/files.h"
#include "platform/services/wire/json_text.h"

namespace quorbly {

using wire::Json;

std::optional<Ledger> Ledger::open(std::filesystem::path file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return Ledger{std::move(file), {}};
    const std::optional<std::string> text = readFile(file);
    if (!text) return std::nullopt;
    std::optional<Contents> contents = parse(*text);
    if (!contents) std::filesystem::rename(file, file.string() + ".damaged", error);
    return Ledger{std::move(file), std::move(contents).value_or(Contents{})};
}

std::optional<Ledger::Contents> Ledger::parse(std::string_view text) {
    try {
        const Json json = wire::decodeObject(text);
        Contents contents{json.at("serial"), json.at("owned"), {}};
        for (const Json& each : json.at("pending")) contents.pending.push_back({each.at("id"), each.at("product")});
        return contents;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

bool Ledger::record(const std::string& productId, bool ownedForGood, UtcTime now) {
    Contents next = contents_;
    // The time keeps the id unique when a lost ledger counts from the start again.
    next.pending.push_back({fmt::format("{}-{}", now.time_since_epoch().count(), ++next.serial), productId});
    if (ownedForGood) next.owned.insert(productId);
    return store(std::move(next));
}

bool Ledger::finish(std::string_view transactionId) {
    Contents next = contents_;
    std::erase_if(next.pending, [&](const Transaction& each) { return each.id == transactionId; });
    return store(std::move(next));
}

bool Ledger::store(Contents next) {
    Json json{{"serial", next.serial}, {"owned", next.owned}, {"pending", Json::array()}};
    for (const Transaction& each : next.pending)
        json["pending"].push_back({{"id", each.id}, {"product", each.productId}});
    // The folder is not made here: one that has gone is made again, whole, by the store that holds the game.
    if (!std::filesystem::is_directory(file_.parent_path()) || !writeFile(file_, wire::encode(json))) return false;
    contents_ = std::move(next);
    return true;
}

}  // namespace quorbly
