/*
 * Builds a function's address from a base and a name, and sends the request through the device
 * session, which decides whether to sign it.
 */
#include "platform/services/hosted/cloud_functions.h"

#include <fmt/format.h>

namespace quorbly {

void CloudFunctions::get(std::string_view name, Callback<HttpResponse> onAnswer, std::string_view base) {
    session_.send({.url = urlOf(name, base)}, std::move(onAnswer));
}

void CloudFunctions::post(std::string_view name, std::string json, Callback<HttpResponse> onAnswer,
                          std::string_view base) {
    session_.send({"POST", urlOf(name, base), {{"content-type", "Application/json"}}, std::move(json)},
                  std::move(onAnswer));
}

std::string CloudFunctions::urlOf(std::string_view name, std::string_view base) const {
    if (base.empty()) base = address_;
    // Bases "host/api" and "host/api/" both give "host/api/spin" for the name "spin".
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", name);
}

}  // namespace quorbly
