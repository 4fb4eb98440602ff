/*
 * Checks the records service, mostly through two devices that share one backend. The helpers
 * write, read and call functions through a device's hosted services and wait for the answer, while
 * some tests hand requests straight to backend.handle to send what the client would not. A path
 * names a collection, a record and, optionally, a field in it. Who may write a record depends on
 * who wrote it first and on the signed-in account. The leaderboard tests also depend on the
 * fixture's clock, since moving it past the end of a week pays the rewards and empties the board.
 */
#include "backend_fixture.h"
#include "platform/services/transport/in_process.h"

namespace quorbly {
namespace {

using testing::HasSubstr;

class Records : public BackendFixture {
protected:
    // Writes one leaderboard entry and checks that it was accepted. The doubled slash names the
    // same record as the single one used elsewhere: a null written to "weekly_leaderboard/bob"
    // removes what this wrote for bob. The ASSERT leaves only this helper, so a test goes on after
    // a failure here.
    void score(TestDevice& device, const std::string& id, int points, const std::string& socialId = "") {
        const Json entry = {{"user_id", id}, {"username", id}, {"fbid", socialId}, {"score", points}};
        ASSERT_EQ(write(device, "weekly_leaderboard//" + id, entry).error, "");
    }
    // Posts to a server function, waits for the answer and parses its body. A body that is not
    // JSON throws, which fails the test.
    Json call(TestDevice& device, const char* name, const Json& body) {
        return Json::parse(
            await<HttpResponse>([&](auto done) { device.hosted.functions().post(name, body.dump(), done); }).body);
    }
    // Gives the id of the account that the token belongs to, or an empty id when the sign-in is
    // refused, as it is for the token "short".
    std::string signIn(TestDevice& device, const std::string& token) {
        return await<Answer<AuthenticatedUser>>([&](auto done) { device.hosted.authentication().signIn(token, done); })
            .value.id;
    }

    TestDevice& ann = newDevice();
    TestDevice& bob = newDevice();
};

TEST_F(Records, RecordsAndTheirFieldsAreSetReadAndRemoved) {
    EXPECT_EQ(read(ann, "user_progress/ann").value, nullptr);
    // Pasted into the text of a statement, the quote would end the literal and the table would be
    // dropped. The reads below show that the table is still there.
    write(ann, "user_progress/ann", {{"9|wn", 4}, {"18|n", "A'); DROP TABLE records;--"}});
    write(ann, "user_progress/ann/9|cn", 200);
    // A null written to a field removes that field and leaves the others, so the record ends as
    // {"9|wn": 4, "9|cn": 200}.
    write(ann, "user_progress/ann/18|n", nullptr);
    EXPECT_EQ(read(ann, "user_progress/ann/9|wn").value, 4);
    EXPECT_EQ(read(ann, "user_progress/ann").value, (Json{{"9|wn", 4}, {"9|cn", 200}}));
    record([&](auto done) { ann.hosted.records().remove("user_progress/ann", done); });
    EXPECT_EQ(read(ann, "user_progress/ann/9|wn").value, nullptr);
}

TEST_F(Records, RacingTransactionsAllTakeEffectAndAnAbortedOneNone) {
    auto increment = [](Json& value) {
        // The right side of the assignment is evaluated first, so is_null() still sees the null
        // that value["n"] on the left turns into an object.
        value["n"] = value.is_null() ? 1 : value["n"].get<int>() + 1;
        return true;
    };
    // All five start before a frame runs, so they work on the same record at once. An increment
    // that got lost would leave n below 5.
    for (int i = 0; i < 5; ++i) ann.hosted.records().transact("user_progress/ann", increment);
    runFrames();
    // It changes the value first, to 6, and then returns false, so the 5 read below shows that the
    // change made by an aborted transaction is thrown away.
    auto abort = [&](Json& value) { return !increment(value); };
    EXPECT_FALSE(record([&](auto done) { ann.hosted.records().transact("user_progress/ann", abort, done); }).ok());
    EXPECT_EQ(read(ann, "user_progress/ann/n").value, 5);
}

TEST_F(Records, ARefusedWriteChangesNothing) {
    // The server hands this id to ann's device, so bob is refused it below, while ann may write
    // it.
    const std::string guest = "multiplayer_progress/Guest_" + await<HttpResponse>([&](auto done) {
                                                                  ann.hosted.functions().get("GenerateUserId", done);
                                                              }).body;
    write(ann, "user_progress/ann", {{"9|cn", 5}});
    // Bob sends each of these, and the status must appear in the error text. A leaderboard entry
    // has to carry the id in its path and belong to the writer, hence 403 for both entries that
    // say "ann". A score that is text is malformed rather than forbidden, hence 400, as is a path
    // one part too long. The value of 40,000 characters is over the size limit.
    const std::tuple<std::string, Json, const char*> cases[] = {
        {"user_progress/ann", {{"9|cn", 0}}, "403"},
        {"user_progress/ann/9|cn", nullptr, "403"},
        {guest, {{"g_p", 1}}, "403"},
        {"weekly_leaderboard/ann", {{"user_id", "ann"}, {"score", 1}}, "403"},
        {"weekly_leaderboard/bob", {{"user_id", "ann"}, {"score", 1}}, "403"},
        {"weekly_leaderboard/bob", {{"user_id", "bob"}, {"score", "many"}}, "400"},
        {"weekly_rewards/0", {{"user_id", "bob"}}, "403"},
        {"lb_endtime/", 1, "403"},
        {"user_progress", nullptr, "403"},
        {"devices/x", 1, "404"},
        {"user_progress/bob/a/b", 1, "400"},
        {"user_progress/spare", std::string(40'000, 'x'), "413"},
    };
    for (const auto& [path, value, status] : cases)
        EXPECT_THAT(write(bob, path, value).error, HasSubstr(status)) << path;
    EXPECT_THAT(read(bob, "user_progress/ann/9|cn").error, HasSubstr("403"));
    EXPECT_THAT(read(bob, "user_progress").error, HasSubstr("403"));
    EXPECT_EQ(read(ann, "user_progress/ann/9|cn").value, 5);
    EXPECT_TRUE(write(ann, guest, {{"g_p", 1}}).ok());
    EXPECT_TRUE(write(ann, "user_progress/spare", 1).ok()) << "a refused write claims no id";
}

TEST_F(Records, MalformedAndAnonymousRequestsGetAClearError) {
    const std::string credential = Json::parse(backend.handle({"POST", "", wire::kDevicesPath}).body)["credential"];
    // 9,000 nested arrays are valid JSON, but code that recurses once for each level could run out
    // of stack on them. They must be refused like the other bodies.
    const std::string deep =
        R"({"path": "user_progress/a", "value": )" + std::string(9000, '[') + std::string(9000, ']') + "}";
    for (const std::string& body : {std::string(), std::string("[]"), std::string(R"({"path": 3})"), deep}) {
        const wire::Request request{
            "POST", "", wire::kWriteRecordPath, {{"authorization", "Bearer " + credential}}, body};
        EXPECT_EQ(backend.handle(request).status, wire::kBadRequest);
    }
    // The body is well formed here, so it is the lack of a credential that gets the request
    // refused.
    EXPECT_EQ(backend.handle({"POST", "", wire::kReadRecordPath, {}, R"({"path": "lb_endtime"})"}).status,
              wire::kUnauthorized);
}

TEST_F(Records, ACredentialThatTheServerHasLostIsReplacedAndNoneGoesToAnotherHost) {
    const std::string key = std::string("device_credential@") + kEmbeddedAddress;
    // Replaces the device's credential with one that the server did not issue. The write below
    // still succeeds, because the client registers again and repeats it.
    ann.secrets.setString(key, "0123abcd");
    EXPECT_TRUE(write(ann, "user_progress/ann", 1).ok());
    // The secrets give the new credential back in plain form, while the store beneath them must
    // not contain it as readable text.
    EXPECT_THAT(*ann.store.get(key), testing::Not(HasSubstr(ann.secrets.getString(key))));

    std::optional<HttpRequest> seen;
    // Keeps the request and then makes it fail: the optional has just been assigned, so
    // has_value() is true.
    ann.connection.conditions().fails = [&](const HttpRequest& request) { return (seen = request).has_value(); };
    // This host begins with the embedded backend's address, so a comparison by prefix would take
    // it for the backend and send the credential along.
    ann.hosted.functions().post("GetMyRank", "{}", {}, "http://embedded.invalid.example.com/");
    EXPECT_FALSE(seen.value().headers.contains("authorization"));
}

TEST_F(Records, AnAccountSharesItsRecordsBetweenDevicesWhileSignedIn) {
    // Written before ann signs in. Bob reads it further down, which shows that signing in brings a
    // device's earlier records into the account.
    write(ann, "multiplayer_progress/Guest_1", {{"g_p", 3}});
    const std::string id = signIn(ann, "a-long-enough-access-token");
    write(ann, "user_progress/" + id, {{"9|wn", 12}});
    EXPECT_EQ(signIn(bob, "short"), "");
    // Another token leads to another account, so bob is signed in here and is still refused ann's
    // record.
    EXPECT_NE(signIn(bob, "somebody-else's-access-token"), id);
    EXPECT_FALSE(read(bob, "user_progress/" + id).ok());

    EXPECT_EQ(signIn(bob, "a-long-enough-access-token"), id);
    EXPECT_EQ(read(bob, "user_progress/" + id + "/9|wn").value, 12);
    EXPECT_EQ(read(bob, "multiplayer_progress/Guest_1/g_p").value, 3);
    // Access comes from the account and not from the device, so the record that bob could read a
    // moment ago is refused once he signs out.
    bob.hosted.authentication().signOut();
    EXPECT_FALSE(bob.hosted.authentication().currentUser());
    EXPECT_FALSE(read(bob, "user_progress/" + id).ok());
}

TEST_F(Records, ScoresAreRankedAndRanged) {
    score(ann, "first", 30, "f1");
    score(ann, "low", 9, "f2");
    score(bob, "later", 30);
    score(bob, "top", 100);
    auto keys = [&](const RecordRange& range) {
        std::string text;
        const auto answer = record([&](auto done) { bob.hosted.records().range("weekly_leaderboard/", range, done); });
        for (const Json& entry : answer.value) text += entry["key"].get<std::string>() + ' ';
        return text;
    };
    // In rising order the board is low 9, later 30, first 30, top 100: of the two equal scores,
    // the one written earlier stands higher. fromEnd takes the last three, yet they come back in
    // rising order.
    EXPECT_EQ(keys({.orderBy = "score", .limit = 3, .fromEnd = true}), "later first top ");
    EXPECT_EQ(keys({.orderBy = "score", .startAt = 10, .limit = 1}), "later ");
    EXPECT_EQ(keys({.orderBy = "score", .endAt = 29, .fromEnd = true}), "low ");
    // A rank is one more than the number of higher scores. Only top's 100 is above 30, so the rank
    // is 2, and neither the equal scores nor the highscore sent along changes that.
    EXPECT_EQ(call(ann, "GetMyRank", {{"myscore", 30}, {"highscore", 100}})["rank"], 2);
    const Json friends = call(bob, "GetFriendsLBScore", {{"ids", {"f2", "f1", ""}}});
    ASSERT_EQ(friends.size(), 2u);
    // The friends come back best first, 30 before 9, and not in the order of the ids asked for.
    EXPECT_EQ(friends[0]["user_id"], "first");
}

TEST_F(Records, ARankFollowsEveryChangeOfTheScoresUntilTheWeekEnds) {
    // Ranks the points given in the call and not the score that ann has stored, so the steps below
    // can change her entry freely.
    const auto rankOf = [&](int points) { return call(ann, "GetMyRank", {{"myscore", points}})["rank"]; };
    score(ann, "ann", 50);
    score(bob, "bob", 40);
    EXPECT_EQ(rankOf(45), 2);
    // Each number is the rank of 45 after the step. It starts at 2, with only ann's 50 above it.
    // Bob's 60 makes that two above, so 3, and ann's drop to 10 leaves bob alone above, so 2. The
    // refused 1.5 keeps bob's 60 in place, removing his entry gives 1, and the new week empties
    // the board. The rank is asked for after every step, so a count kept from an earlier call
    // would show.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { score(bob, "bob", 60); }, 3},
        {[&] { score(ann, "ann", 10); }, 2},
        {[&] { score(ann, "ann", 45); }, 2},  // An equal score is not above.
        {[&] {
             EXPECT_FALSE(write(bob, "weekly_leaderboard/bob", {{"user_id", "bob"}, {"score", 1.5}}).ok());
         },
         2},
        {[&] { EXPECT_TRUE(write(bob, "weekly_leaderboard/bob", nullptr).ok()); }, 1},
        {[&] { score(bob, "bob", 46); }, 2},
        {[&] { clock.advance(std::chrono::days(7)); }, 1},
    };
    for (const auto& [step, rank] : steps) {
        step();
        EXPECT_EQ(rankOf(45), rank);
    }
}

TEST_F(Records, TheEndOfTheWeekRewardsTheBestOnceAndStartsAfresh) {
    // Midnight UTC, in seconds since 1970.
    constexpr int kMonday = 1'798'416'000;  // 2026-12-28
    score(ann, "ann", 10);
    score(bob, "bob", 20);
    EXPECT_EQ(read(ann, "lb_endtime/").value, kMonday);
    EXPECT_EQ(call(ann, "GetLBRewards", {{"userId", "ann"}}), Json::object());

    // Five days take the clock past kMonday, so the next end is a week later: kMonday plus 7 times
    // 86,400 seconds.
    clock.advance(std::chrono::days(5));
    EXPECT_EQ(read(ann, "lb_endtime/").value, kMonday + 7 * 86'400);
    EXPECT_EQ(read(ann, "weekly_leaderboard/ann").value, nullptr);
    EXPECT_EQ(call(ann, "GetLBRewards", {{"userId", "ann"}})["lbResult"], (Json{{"rank", 2}, {"amount", 600}}));
    // The records are numbered from 0, so "1" is the reward for rank 2 and belongs to ann. Bob may
    // not remove it. The reward is offered until ann removes it, after which there is none.
    EXPECT_FALSE(write(bob, "weekly_rewards/1", nullptr).ok());
    EXPECT_TRUE(write(ann, "weekly_rewards/1", nullptr).ok());
    EXPECT_EQ(call(ann, "GetLBRewards", {{"userId", "ann"}}), Json::object());
}

TEST_F(Records, AWeekThatRequestsOnManyThreadsFindOverAtOnceIsRewardedOnce) {
    // A few weeks, since the threads need not meet in any one of them.
    for (int week = 0; week < 5; ++week) {
        score(ann, "ann", 10);
        score(bob, "bob", 20);
        clock.advance(std::chrono::days(7));
        const std::string credential = ann.secrets.getString(std::string("device_credential@") + kEmbeddedAddress);
        const wire::Request asking{.method = "POST",
                                   .target = std::string(wire::kFunctionsPath) + "GetLBRewards",
                                   .headers = {{wire::kAuthorizationHeader, wire::kBearerPrefix + credential}},
                                   .body = R"({"userId": "ann"})"};
        // Sized before the threads start, so each thread writes its own element and none of them
        // moves.
        std::vector<std::string> answers(8);
        {
            // The vector goes out of scope at the end of this block, which joins every thread
            // before the answers are read.
            std::vector<std::jthread> askers;
            for (std::string& answer : answers) askers.emplace_back([&] { answer = backend.handle(asking).body; });
        }
        for (const std::string& answer : answers) {
            EXPECT_EQ(Json::parse(answer)["lbResult"], (Json{{"rank", 2}, {"amount", 600}})) << week << answer;
        }
    }
}

}  // namespace
}  // namespace quorbly
