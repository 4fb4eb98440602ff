/*
 * Signs requests to the device's own server with a stored credential, and registers the device
 * first when it has none. Requests that arrive during a registration wait in one list and share
 * its outcome. A credential that the server refuses is dropped, and its request is tried once more
 * with a new one.
 */
#include "platform/services/hosted/device_session.h"

#include <algorithm>
#include <cctype>

#include "platform/services/storage/encrypted_preference_store.h"
#include "platform/services/wire/json_text.h"
#include "platform/services/wire/routes.h"

namespace quorbly {
namespace {

/// A credential goes into a header, where other characters could start a header of their own.
bool isCredential(const std::string& text) {
    constexpr std::size_t kMaxLength = 128;
    return !text.empty() && text.size() <= kMaxLength &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

void DeviceSession::send(HttpRequest request, Callback<HttpResponse> onAnswer) {
    // The slash makes the whole address match. Without it, a server on port 80 would also match
    // port 8080, and the credential would go there.
    if (!request.url.starts_with(serverAddress_ + '/')) return http_.send(std::move(request), std::move(onAnswer));
    attempt(std::move(request), std::move(onAnswer), true);
}

void DeviceSession::post(const std::string& path, std::string body, Callback<HttpResponse> onAnswer) {
    send({"POST", serverAddress_ + path, {{"content-type", "application/json"}}, std::move(body)}, std::move(onAnswer));
}

void DeviceSession::attempt(HttpRequest request, Callback<HttpResponse> onAnswer, bool mayRegisterAgain) {
    auto sendSigned = [=, this](const Answer<std::string>& credential) {
        if (!credential.ok()) return onAnswer({.error = credential.error});
        auto onResponse = [=, this](const HttpResponse& response) {
            // The second attempt passes false, so a second refusal reaches the caller instead of
            // starting an endless loop.
            if (response.status != wire::kUnauthorized || !mayRegisterAgain) return onAnswer(response);
            forget(credential.value);
            attempt(request, onAnswer, false);
        };
        // Signs a copy, because a retry needs the request without the old credential.
        HttpRequest signedRequest = request;
        signedRequest.headers[wire::kAuthorizationHeader] = wire::kBearerPrefix + credential.value;
        http_.send(std::move(signedRequest), {*this, onResponse});
    };
    withCredential({*this, sendSigned});
}

void DeviceSession::withCredential(Callback<Answer<std::string>> onCredential) {
    if (std::string credential = storedCredential(); !credential.empty()) return onCredential({std::move(credential)});
    waiting_.push_back(std::move(onCredential));
    // Only the first to wait sends a registration: three early requests make one call and get
    // three answers.
    if (waiting_.size() > 1) return;
    http_.send({.method = "POST", .url = serverAddress_ + wire::kDevicesPath},
               {*this, [this](const HttpResponse& response) { onRegistered(response); }});
}

void DeviceSession::onRegistered(const HttpResponse& response) {
    Answer<std::string> credential{wire::textAt(wire::decodeObject(response.body), "credential"), response.error};
    if (credential.ok() && !isCredential(credential.value)) credential.error = kUnreadableAnswer;
    if (credential.ok()) {
        secrets_.setString(storeKey(), credential.value);
        secrets_.save();
    }
    // The list is emptied before the calls, so a callback that asks again joins a new list and not
    // the one being walked.
    for (const auto& onCredential : std::exchange(waiting_, {})) onCredential(credential);
}

void DeviceSession::forget(const std::string& credential) {
    // Two requests may be refused for the same old credential. By the second refusal a new one may
    // be stored, and the comparison keeps it.
    if (storedCredential() == credential) secrets_.erase(storeKey());
}

std::string DeviceSession::storedCredential() const {
    return secrets_.getString(storeKey());
}

std::string DeviceSession::storeKey() const {
    return "device_credential@" + serverAddress_;
}

}  // namespace quorbly
