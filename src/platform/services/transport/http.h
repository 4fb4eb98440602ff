// The request-and-answer transport under every hosted service.
#pragma once

#include <map>
#include <string>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Why the request failed, in the transport or by its status; empty on success.

    [[nodiscard]] bool ok() const { return error.empty(); }

    /// What a server answered. Any status outside 2xx is an error.
    static HttpResponse answered(int status, std::string body);
};

class Http {
public:
    virtual ~Http() = default;

    /// Never blocks. The answer arrives exactly once, from a later `pump`.
    virtual void send(HttpRequest request, Callback<HttpResponse> onAnswer) = 0;
    /// Delivers the answers that have arrived. The app calls it once a frame.
    virtual void pump() = 0;

    void get(std::string url, Callback<HttpResponse> onAnswer);
};

}  // namespace quorbly
