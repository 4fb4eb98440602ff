/*
 * Maps template tags to functions that create the matching node. One constant table serves both
 * the check for a known tag and the creation, so the two cannot disagree. Nodes come back
 * unconfigured, owned by the caller.
 */
#include "platform/engine/widgets/widget_factory.h"

#include <algorithm>
#include <array>

#include "platform/engine/widgets/input_field.h"
#include "platform/engine/widgets/line.h"
#include "platform/engine/widgets/particles.h"
#include "platform/engine/widgets/scroll_view.h"
#include "platform/engine/widgets/slider.h"
#include "platform/engine/widgets/text.h"
#include "platform/engine/widgets/toggle.h"

namespace quorbly {
namespace {

template <class Widget>
std::unique_ptr<Node> make(Engine& engine) {
    return std::make_unique<Widget>(engine);
}

// The kind is a template argument, so each flow gets a function with the same signature as make
// and the table can hold plain pointers.
template <Flow::Kind kind>
std::unique_ptr<Node> makeFlow(Engine& engine) {
    auto node = std::make_unique<Node>(engine);
    node->editFlow().kind = kind;
    node->editBox().sizing[0] = node->editBox().sizing[1] = Sizing::Fit;
    return node;
}

struct WidgetTag {
    std::string_view name;
    std::unique_ptr<Node> (*make)(Engine&);
};

// Row, Column and Grid are plain nodes with a flow set, not classes of their own. Names must be
// unique, since the search stops at the first match.
constexpr std::array kWidgets{
    WidgetTag{"Node", make<Node>},
    WidgetTag{"Row", makeFlow<Flow::Kind::Row>},
    WidgetTag{"Column", makeFlow<Flow::Kind::Column>},
    WidgetTag{"Grid", makeFlow<Flow::Kind::Grid>},
    WidgetTag{"Image", make<Image>},
    WidgetTag{"Text", make<Text>},
    WidgetTag{"Icon", make<Icon>},
    WidgetTag{"Button", make<Button>},
    WidgetTag{"Toggle", make<Toggle>},
    WidgetTag{"InputField", make<InputField>},
    WidgetTag{"Slider", make<Slider>},
    WidgetTag{"ScrollView", make<ScrollView>},
    WidgetTag{"Particles", make<Particles>},
    WidgetTag{"Line", make<Line>},
    WidgetTag{"Trail", make<Trail>},
};

}  // namespace

bool isWidgetTag(std::string_view tag) {
    return std::ranges::find(kWidgets, tag, &WidgetTag::name) != kWidgets.end();
}

std::unique_ptr<Node> makeWidget(std::string_view tag, Engine& engine) {
    // The tag must be one that isWidgetTag accepts, because the search result is used without a
    // check for the end.
    return std::ranges::find(kWidgets, tag, &WidgetTag::name)->make(engine);
}

}  // namespace quorbly
