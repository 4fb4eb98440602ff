/*
 * Keeps one channel open for the subscribed topics and turns its messages into events. The first
 * subscription plans a connection, `pump` counts down to it and asks for a credential, and
 * `connect` then opens the channel and subscribes to every topic gathered so far. A failure leads
 * to `retryLater`, which plans the next countdown.
 */
#include "platform/services/hosted/push_messages.h"

#include "platform/services/wire/json_text.h"
#include "platform/services/wire/routes.h"

namespace quorbly {
namespace {

PushData textsOf(const wire::Json& object) {
    PushData data;
    // Entries that are not strings are left out: {"a": "1", "b": 2} yields only "a".
    for (const auto& entry : object.items()) {
        if (entry.value().is_string()) data[entry.key()] = entry.value();
    }
    return data;
}

}  // namespace

void PushMessages::subscribe(const std::string& topic) {
    if (topics_.empty()) framesToConnect_ = 1;
    // Without a channel the topic is just remembered, and `connect` sends it. A repeated topic is
    // not sent twice.
    if (topics_.insert(topic).second && channel_) sendSubscription(topic);
}

void PushMessages::pump() {
    // A countdown of 1 passes at the next pump and leaves 0, so the credential is asked for once
    // per plan.
    if (framesToConnect_ == 0 || --framesToConnect_ > 0) return;
    session_.withCredential({*this, [this](const Answer<std::string>& credential) { connect(credential); }});
}

void PushMessages::connect(const Answer<std::string>& credential) {
    if (!credential.ok()) return retryLater();
    credential_ = credential.value;
    channel_ = channels_.open(session_.serverAddress() + wire::kPushChannelPath,
                              {{*this, [this](const std::string& text) { onMessage(text); }},
                               {*this, [this](const std::string&) { retryLater(); }}});
    for (const std::string& topic : topics_) sendSubscription(topic);
}

void PushMessages::sendSubscription(const std::string& topic) {
    channel_->send(wire::encode({{"credential", credential_}, {"subscribe", topic}}));
}

void PushMessages::onMessage(const std::string& text) {
    const wire::Json message = wire::decodeObject(text);
    if (message.contains("status") && message["status"] == wire::kUnauthorized) session_.forget(credential_);
    if (const std::string token = wire::textAt(message, "token"); !token.empty()) {
        retryFrames_ = kFirstRetryFrames;
        // The new token is stored before listeners run, and the same token after a reconnection
        // raises nothing.
        if (std::exchange(token_, token) != token) tokenReceived(token);
    }
    if (message.contains("data") && message["data"].is_object()) messageReceived(textsOf(message["data"]));
}

void PushMessages::retryLater() {
    channel_.reset();
    // Uses the current delay and doubles the one after: 60, 120, 240, then 480 frames, until a
    // token resets it.
    framesToConnect_ = std::exchange(retryFrames_, std::min(retryFrames_ * 2, kLongestRetryFrames));
}

}  // namespace quorbly
