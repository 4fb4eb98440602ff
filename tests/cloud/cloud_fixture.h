// A player whose game talks to a backend that the test can fill, read and share with a second device.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "online/account/cloud_authenticator.h"
#include "online/cloud/user_controller.h"
#include "platform/desktop/system/folders.h"
#include "player/player.h"

namespace quorbly {

using Json = nlohmann::json;

/// A base of the fixture, so that the backend outlives the player's game.
struct SharedBackend {
    ManualClock serverClock;
    backend::Backend server{embeddedBackendConfig(assetFolder(), serverClock)};
};

class CloudScenario : public testing::Test, protected SharedBackend, public Player {
protected:
    static constexpr const char* kToken = "the-access-token-of-a-test";

    CloudScenario() {
        serverClock.set(options.now);
        join(*this);
    }

    void join(Player& device) {
        device.options.game.sharedBackend = &server;
        device.hasReached({});
        device.prefs().rewardClaimed_FacebookLogin.set(true);
    }

    UserController& cloud() { return *find<UserController>(); }
    /// Lets the answers arrive.
    void settle() { game().wait(0.3); }
    void sync() {
        cloud().CheckRemoteProgress();
        settle();
    }

    /// The device's authentication is valid, though the game has not taken it up. Answers the account's id.
    std::string authenticate() {
        Reply<Answer<AuthenticatedUser>> reply;
        ctx().services.hosted.authentication().signIn(kToken, reply.callback());
        waitUntil([&] { return reply.arrived(); });
        return reply->value.id;
    }

    /// Arrives on the home screen with an account that is signed in, and answers the path of its progress.
    std::string arriveSignedIn() {
        const std::string id = authenticate();
        quit();
        prefs().isFacebookLoggedIn.set(true);
        cloud().InitAuth();
        arriveHome();
        return "user_progress/" + id;
    }

    Json stored(const std::string& path) {
        Reply<Answer<Json>> reply;
        ctx().services.hosted.records().read(path, {reply, reply.callback()});
        waitUntil([&] { return reply.arrived(); });
        return reply->value;
    }

    void failRequestsWith(const std::string& text) {
        game().connection().conditions().fails = [text](const HttpRequest& request) {
            return (request.url + request.body).find(text) != std::string::npos;
        };
    }
};

}  // namespace quorbly
