/*
 * Follows push messages from the backend, over a device's connection, to the listener that
 * listenForPush sets up, while runFrames and the clock move time on.
 */
#include "backend_fixture.h"

namespace quorbly {
namespace {

using Push = BackendFixture;
using testing::ElementsAre;

TEST_F(Push, EachMessageOfATopicArrivesOnceAlsoAfterBeingAway) {
    // Sent before the device exists, so the exact list at the end also shows that a new device
    // gets no older messages.
    backend.sendPush(wire::kEveryoneTopic, {{"gift", "before the installation"}});
    clock.advance(1h);
    TestDevice& device = newDevice();
    device.listenForPush();
    runFrames();
    device.connection.sendPush("gift", "one");
    backend.sendPush("another_topic", {{"gift", "not ours"}});
    runFrames();

    device.connection.setOnline(false);
    runFrames();
    device.connection.sendPush("gift", "two");
    runFrames(600);
    // "two" was sent while the connection was down, so it waits and arrives once after the
    // reconnection.
    EXPECT_EQ(device.pushed.size(), 1u);
    device.connection.setOnline(true);
    runFrames(600);
    EXPECT_THAT(device.pushed, ElementsAre(PushData{{"gift", "one"}}, PushData{{"gift", "two"}}));
    EXPECT_EQ(device.tokens.size(), 1u);
}

TEST_F(Push, AnUnknownDeviceRegistersAgain) {
    TestDevice& device = newDevice();
    // The backend did not issue this credential, so a push token can only follow a new
    // registration.
    device.secrets.setString("device_credential@http://embedded.invalid", "0123abcd");
    device.listenForPush();
    EXPECT_TRUE(runUntil([&] { return !device.tokens.empty(); }));
}

TEST_F(Push, WithoutAnOperatorTokenNobodySends) {
    const std::string body = R"({"topic": "orvex_all", "data": {}})";
    EXPECT_EQ(backend.handle({"POST", "", wire::kSendPushPath, {{"authorization", "Bearer "}}, body}).status,
              wire::kForbidden);
}

}  // namespace
}  // namespace quorbly
