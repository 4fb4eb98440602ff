/*
 * Posts raw input events to the engine and checks which widgets react. screen() builds a tree and
 * records the id of a clicked button, while drag() and tap() play a gesture over several frames.
 * Expectations on clicks therefore cover all gestures of a test in order, including those that
 * must leave no trace.
 */
#include "engine/engine_test.h"
#include "platform/engine/widgets/input_field.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/slider.h"
#include "platform/engine/widgets/toggle.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using enum InputEvent::Kind;

// Centre of the 720 by 1280 stage, where nodes without an anchor are placed.
constexpr Vec2 kMiddle{360, 640};

struct InputTest : EngineTest {
    Node& screen(std::string_view xml) {
        Node& root = build(xml);
        for (Button* button : root.all<Button>()) {
            button->clicked.connect(listener, [this, button] { clicks.push_back(button->id()); });
        }
        return root;
    }
    // Spreads the gesture over six frames: the press, four moves at a quarter of the way apiece,
    // and the release. Widgets thus see the pointer travel instead of one merged event.
    void drag(Vec2 from, Vec2 to) {
        input.post({Press, from});
        frames(1);
        for (int step = 1; step <= 4; ++step) {
            input.post({Move, glm::mix(from, to, static_cast<float>(step) / 4)});
            frames(1);
        }
        input.post({Release});
        frames(1);
    }
    void tap(Vec2 at) { drag(at, at); }

    Input& input = engine.input();
    std::vector<std::string> clicks;
};

TEST_F(InputTest, ADragWithinOneFrameIsSeenAsAPressWithItsPathAndThenARelease) {
    for (const InputEvent& event : {InputEvent{Press, {1, 1}}, {Move, {2, 2}}, {Move, {3, 3}}, {Release}})
        input.post(event);
    // The release is held back for the next frame, so a press and release that arrive together are
    // not lost. The path has three points, the press and both moves.
    frames(1);
    EXPECT_TRUE(input.pressed() && input.held() && !input.released());
    EXPECT_EQ(input.pointerPath().size(), 3U);
    frames(1);
    EXPECT_TRUE(!input.pressed() && !input.held() && input.released());
}

TEST_F(InputTest, TheFrontmostButtonInDrawOrderGetsTheTap) {
    Node& root =
        screen(R"(<Node><Button id="lifted" layer="Front" size="100"/><Button id="first"/><Button id="last"/></Node>)");
    tap(kMiddle);
    tap({10, 10});
    // A node that is not interactive lets the tap through to "first" behind it. The button made
    // not interactable below still takes the tap without clicking, so nothing behind it is clicked
    // either.
    root.get("last").setInteractive(false);
    tap({10, 10});
    root.get<Button>("lifted").setInteractable(false);
    tap(kMiddle);
    // Pressed on "first" but released over "lifted", so neither is clicked.
    drag({10, 10}, kMiddle);
    EXPECT_THAT(clicks, ElementsAre("lifted", "last", "first"));
}

TEST_F(InputTest, ACoverKeepsThePointerAndTheBackKeyFromTheGame) {
    Node& root = screen(R"(<Node><Button id="game"/><Node id="sheet"><Button id="close" size="100"/></Node></Node>)");
    // While the cover is up, taps outside the sheet reach nothing. The back key runs this handler
    // instead of showing up in backPressed(), and once the sheet is destroyed the game button
    // works again.
    input.cover(root.get("sheet"), {listener, [&] { root.get("sheet").destroy(); }});
    tap({10, 10});
    tap(kMiddle);
    input.post({Back});
    frames(1);
    EXPECT_FALSE(input.backPressed());
    tap({10, 10});
    EXPECT_THAT(clicks, ElementsAre("close", "game"));
}

TEST_F(InputTest, AScrollViewCancelsTheTapGlidesAndStaysWithinItsContent) {
    auto& view = screen(R"(<ScrollView size="400"><Button id="row" height="1400"/></ScrollView>)").as<ScrollView>();
    // The view spans y 440 to 840. The row reaches further down, but a tap on its clipped part
    // must not count.
    tap({360, 900});
    drag(kMiddle, kMiddle - Vec2{0, 100});
    EXPECT_THAT(clicks, ElementsAre());
    const float letGoAt = view.normalizedPosition();
    // The content is 1400 high in a view of 400, so it can travel 1000. Dragging 100 takes the
    // position from 1, the top, to about 0.9.
    EXPECT_NEAR(letGoAt, 0.9, 0.05);
    wait(3);
    EXPECT_LT(view.normalizedPosition(), letGoAt - 0.1);

    input.post({.kind = Wheel, .wheel = 100});
    frames(1);
    EXPECT_EQ(view.normalizedPosition(), 1);
    // Pulls the content past its top edge, from where it must come back to exactly 1.
    drag(kMiddle, kMiddle + Vec2{0, 150});
    wait(2);
    EXPECT_EQ(view.normalizedPosition(), 1);
    tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("row"));
}

TEST_F(InputTest, TogglesFieldsAndSlidersFollowThePlayer) {
    Node& root = screen(R"(<Column class="ToggleGroup" anchor="top-left">
        <Toggle id="a" size="100"/><Toggle id="b" size="100"/>
        <InputField id="field" size="100" maxLength="3"><Text id="value"/></InputField>
        <Slider id="slider" size="100" maxValue="10" hittable="true"><Image id="fill"/></Slider></Column>)");
    for (Toggle* toggle : root.all<Toggle>()) toggle->join(root.as<ToggleGroup>());
    tap({50, 50});
    tap({50, 150});
    EXPECT_FALSE(root.get<Toggle>("a").isOn());
    EXPECT_TRUE(root.get<Toggle>("b").isOn());

    tap({50, 250});
    // The limit of 3 keeps "aéü", and the backspace removes the whole two-byte "ü". Pressing the
    // slider afterwards takes the focus away, so the "!" is not added.
    input.post({.kind = Text, .text = "aéüz"});
    input.post({Backspace});
    drag({10, 350}, {75, 350});
    input.post({.kind = Text, .text = "!"});
    frames(1);
    EXPECT_EQ(root.get<InputField>("field").text(), "aé");
    // Released at x 75 on a slider 100 wide that runs to 10, hence 7.5.
    EXPECT_FLOAT_EQ(root.get<Slider>("slider").value(), 7.5F);
}

}  // namespace
}  // namespace quorbly
