// Requests made in this device's name. The server hands out the credential at first contact.
#pragma once

#include <string>
#include <vector>

#include "platform/services/hosted/answer.h"
#include "platform/services/transport/http.h"

namespace quorbly {

class EncryptedPreferenceStore;

class DeviceSession : public Tracked {
public:
    DeviceSession(Http& http, std::string serverAddress, EncryptedPreferenceStore& secrets)
        : http_(http), serverAddress_(std::move(serverAddress)), secrets_(secrets) {}

    [[nodiscard]] const std::string& serverAddress() const { return serverAddress_; }

    /// Sends a request, with the credential when it is addressed to the server that issued it.
    void send(HttpRequest request, Callback<HttpResponse> onAnswer);
    void post(const std::string& path, std::string body, Callback<HttpResponse> onAnswer);

    /// Answers at once when the device has its credential, and else after registering.
    void withCredential(Callback<Answer<std::string>> onCredential);
    /// Drops a credential that the server does not know, so that the next request registers afresh.
    void forget(const std::string& credential);

private:
    void attempt(HttpRequest request, Callback<HttpResponse> onAnswer, bool mayRegisterAgain);
    void onRegistered(const HttpResponse& response);
    [[nodiscard]] std::string storedCredential() const;
    [[nodiscard]] std::string storeKey() const;

    Http& http_;
    std::string serverAddress_;
    EncryptedPreferenceStore& secrets_;
    std::vector<Callback<Answer<std::string>>> waiting_;
};

}  // namespace quorbly
