// The backend's functions, called by name.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/hosted/device_session.h"

namespace quorbly {

/// `base` is an address up to the function's name; an empty one stands for the configured address.
class CloudFunctions {
public:
    CloudFunctions(DeviceSession& session, std::string address) : session_(session), address_(std::move(address)) {}

    void get(std::string_view name, Callback<HttpResponse> onAnswer, std::string_view base = {});
    void post(std::string_view name, std::string json, Callback<HttpResponse> onAnswer, std::string_view base = {});

private:
    [[nodiscard]] std::string urlOf(std::string_view name, std::string_view base) const;

    DeviceSession& session_;
    std::string address_;
};

}  // namespace quorbly
