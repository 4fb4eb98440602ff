// Data messages that the operator sends to a topic. One sent while the device is away arrives when it is back.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/core/event.h"
#include "platform/services/hosted/device_session.h"
#include "platform/services/transport/channel.h"

namespace quorbly {

using PushData = std::map<std::string, std::string>;

class PushMessages : public Tracked {
public:
    PushMessages(DeviceSession& session, ChannelTransport& channels) : session_(session), channels_(channels) {}

    Event<const PushData&> messageReceived;
    /// The device's registration token, raised when it is first known in a run and when it changes.
    Event<const std::string&> tokenReceived;

    /// Connects in the background, and again whenever the connection is lost.
    void subscribe(const std::string& topic);
    /// Called once a frame.
    void pump();

private:
    static constexpr int kFirstRetryFrames = 60;
    static constexpr int kLongestRetryFrames = 8 * 60;

    void connect(const Answer<std::string>& credential);
    void sendSubscription(const std::string& topic);
    void onMessage(const std::string& text);
    void retryLater();

    DeviceSession& session_;
    ChannelTransport& channels_;
    std::unique_ptr<Channel> channel_;
    std::set<std::string> topics_;
    std::string credential_;
    std::string token_;
    int framesToConnect_ = 0;  ///< 0 when no attempt is planned.
    int retryFrames_ = kFirstRetryFrames;
};

}  // namespace quorbly
