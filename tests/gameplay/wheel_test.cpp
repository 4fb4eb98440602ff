/*
 * Drives the letter wheel by press, move and release and checks which letters are taken, what the
 * preview spells and what a finished swipe does to the board. Most tests start on the wheel YPAL;
 * some load another puzzle over it. The tutorial tests at the end use the plain scenario instead,
 * because the puzzle fixture begins past the tutorial.
 */
#include <numeric>

#include "gameplay/input/line_drawer.h"
#include "gameplay/input/text_preview.h"
#include "gameplay/puzzle_scenario.h"

namespace quorbly {
namespace {

struct WheelTest : PuzzleScenario {
    WheelTest() { startPuzzle(); }

    Vec2 at(std::string_view letter) { return game().pathOf(letter).front(); }
    std::string preview() { return find<TextPreview>()->GetText(); }

    // Collects in wheel order, not swipe order, so the word PLA on YPAL reads "PAL". A letter
    // counts only if it is selected and its highlight is more than half visible, which catches a
    // highlight that lags behind the selection.
    std::string litLetters() {
        std::string lit;
        for (PointerDetection* letter : find<Pan>()->letterTexts()) {
            if (letter->isSelected() && letter->node().get("highlight").alpha() > 0.5F) lit += letter->letter();
        }
        return lit;
    }
};

TEST_F(WheelTest, ALetterLightsInTheFrameThatReachesItAndOnlyAStepBackUndoes) {
    const struct {
        // After PLA, going to P changes nothing, since P is not the letter just before the last
        // one. L is, so moving there takes the A back and leaves PL, which Y then extends to PLY.
        const char *to, *word, *lit;
    } steps[] = {{"L", "PL", "PL"}, {"A", "PLA", "PAL"}, {"P", "PLA", "PAL"}, {"L", "PL", "PL"}, {"Y", "PLY", "YPL"}};
    game().press(at("P"));
    EXPECT_EQ(litLetters(), "P");
    for (const auto& [to, word, lit] : steps) {
        game().move(at(to));
        EXPECT_EQ(preview(), word);
        EXPECT_EQ(litLetters(), lit);
    }
    game().release();
    EXPECT_EQ(litLetters(), "");
}

// The disc that lights up around a letter is wider than the selection radius of six letters.
TEST_F(WheelTest, APressTakesALetterOnlyWhereADragWould) {
    load({.w = "GNIRPS", .s = "PIG|RING|SPRING"});
    const std::vector<Vec2> letters = game().pathOf("GNIRPS");
    const Vec2 centre = std::accumulate(letters.begin(), letters.end(), Vec2{0}) / 6.F;
    const float reach = find<LineDrawer>()->RADIUS * kCanvasUnitsPerWorldUnit;
    for (const float away : {reach - 2, reach + 6}) {
        // The point lies on the line from the centre through R, outside the ring, so that no
        // neighbouring letter is nearer. The press 2 units inside the reach takes R; the one 6
        // units outside takes nothing, but the drag still begins and can pick up I.
        game().press(at("R") + glm::normalize(at("R") - centre) * away);
        EXPECT_EQ(preview(), away < reach ? "R" : "") << away;
        game().move(at("I"));
        EXPECT_EQ(preview(), away < reach ? "RI" : "I") << away;
        game().release();
    }
}

TEST_F(WheelTest, AWholeDragWithinOneFrameSkipsNoLetter) {
    // Events go straight to the input queue because the game's own press and move would let frames
    // pass in between.
    Input& input = game().engine().input();
    input.post({InputEvent::Kind::Press, at("P")});
    for (const Vec2 point : game().pathOf("LAY")) input.post({InputEvent::Kind::Move, point});
    input.post({InputEvent::Kind::Release});
    game().frames(2);
    EXPECT_THAT(game().puzzle()->found, testing::ElementsAre("PLAY"));
}

TEST_F(WheelTest, ADialogDropsTheDragAndTheBackKeyClosesOnlyTheDialog) {
    game().press(at("P"));
    // PAY is an answer, so if the drag outlived the dialog, the later release would fill a line of
    // the board.
    for (const Vec2 point : game().pathOf("AY")) game().move(point);
    game().open(DialogType::RateUs);
    EXPECT_EQ(litLetters(), "");
    game().back();
    waitForDialog("");
    game().release();
    game().wait(1);
    EXPECT_EQ(game().scene(), "Main");
    EXPECT_EQ(board(), "___ ___ $$$$");
}

TEST_F(WheelTest, EveryShuffleMovesTheLettersAndTheyStillSpell) {
    // Two letters have just one other arrangement, so a purely random shuffle would often leave
    // them in place. Both wheels together make the 30 counted shuffles.
    for (const char* letters : {"TA", "TAC"}) {
        load({.w = letters, .s = "AT|TACT"});
        for (int shuffle = 0; shuffle < 15; ++shuffle) {
            const std::vector<Vec2> before = game().pathOf(letters);
            tap("btnSuffle");
            game().wait(0.2);
            EXPECT_NE(game().pathOf(letters), before);
        }
    }
    EXPECT_EQ(prefs().ShuffleCount(), 30);
    spell("AT");
    EXPECT_EQ(board(), "AT ____");
}

TEST_F(WheelTest, TheHintButtonPulsesFromTheFourthFailureUntilAnAnswer) {
    const auto pulses = [&] {
        return game().engine().tweener().isTweening(game().engine().stage().sceneRoot().get("btnHint"));
    };
    game().swipe("LAY");
    // YL, the already found LAY and PL make three failures. YL again is the fourth: neither a
    // repeated answer nor a repeated mistake is exempt.
    for (const char* failure : {"YL", "LAY", "PL"}) game().swipe(failure);
    EXPECT_FALSE(pulses());
    game().swipe("YL");
    EXPECT_TRUE(pulses());
    game().swipe("PAY");
    EXPECT_FALSE(pulses());
}

TEST_F(WheelTest, AWrongWordWithoutTheRequiredLetterAsksForIt) {
    load({.w = "TYEB", .s_char = "t", .s = "BET|YET"});
    // TB is wrong but contains the T, so nothing is asked; BYE lacks it. The stored letter is
    // lower case and the message shows it as a capital.
    spell("TB");
    EXPECT_FALSE(sees("Include \" T \" in the Word"));
    spell("BYE");
    EXPECT_TRUE(sees("Include \" T \" in the Word"));
}

using TutorialTest = Scenario;

TEST_F(TutorialTest, TheHandShowsUpAndThenCupEvenAfterARestart) {
    const auto handVisits = [&](std::string_view letter) {
        Node& hand = game().engine().stage().sceneRoot().get("hand");
        bool visits = false;
        // The hand moves about, so it is watched for 200 frames and one moment within 10 units of
        // the letter is enough. A false result therefore means it stayed away for the whole time.
        for (int frame = 0; frame < 200; ++frame, game().frames(1)) {
            visits |= hand.activeSelf() && glm::distance(hand.worldPosition(), game().pathOf(letter).front()) < 10;
        }
        return visits;
    };
    prefs().isGDPRAppeared.set(true);
    startPuzzle();
    EXPECT_TRUE(handVisits("P"));
    EXPECT_FALSE(handVisits("C"));
    game().swipe("UP");
    EXPECT_TRUE(handVisits("C"));

    quit();
    startPuzzle();
    EXPECT_TRUE(handVisits("C"));
    tap("btnSuffle");
    game().wait(0.5);
    EXPECT_TRUE(sees("Try Out in next word!"));
    game().swipe("CUP");
    EXPECT_FALSE(handVisits("C"));
}

}  // namespace
}  // namespace quorbly
