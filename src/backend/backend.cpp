#include "backend/backend.h"

#include "backend/content/content.h"
#include "backend/refusal.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {

struct Backend::Services {
    Config config;
};

Backend::Backend(Config config) : services_(std::make_unique<Services>(std::move(config))) {}

Backend::~Backend() = default;

wire::Response Backend::handle(const wire::Request& request) {
    const Config& config = services_->config;
    try {
        if (request.target == wire::kSettingsPath) return {.body = remoteSettings(config.settingsFile)};
        require(request.target.starts_with(wire::kContentPath), wire::kNotFound, "no such path");
        const std::string name = request.target.substr(sizeof wire::kContentPath - 1);
        return {.body = contentFile(config.contentFolder, name, request.origin)};
    } catch (const Refusal& refusal) {
        return {refusal.status, wire::encode({{"error", refusal.what()}})};
    }
}

std::unique_ptr<wire::Conversation> Backend::open(std::string_view, wire::Peer&) {
    return nullptr;
}

void Backend::tick() {}

void Backend::sendPush(const std::string&, const std::map<std::string, std::string>&) {}

}  // namespace quorbly::backend
