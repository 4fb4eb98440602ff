/*
 * Builds a response from a server's status and body, and offers a shorthand for GET requests.
 */
#include "platform/services/transport/http.h"

#include <fmt/format.h>

#include "platform/services/wire/json_text.h"

namespace quorbly {

HttpResponse HttpResponse::answered(int status, std::string body) {
    HttpResponse response{.status = status, .body = std::move(body)};
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and becomes "HTTP
    // 404", followed by any reason found.
    if (status / 100 != 2) {
        const std::string reason = wire::textAt(wire::decodeObject(response.body), "error");
        response.error = fmt::format("HTTP {}{}{}", status, reason.empty() ? "" : ": ", reason);
    }
    return response;
}

void Http::get(std::string url, Callback<HttpResponse> onAnswer) {
    send({.url = std::move(url)}, std::move(onAnswer));
}

}  // namespace quorbly
