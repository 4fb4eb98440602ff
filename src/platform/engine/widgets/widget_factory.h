// The XML tags that the engine itself provides. Any other tag names a template under Templates/Widgets.
#pragma once

#include <memory>
#include <string_view>

namespace quorbly {

class Engine;
class Node;

bool isWidgetTag(std::string_view tag);
std::unique_ptr<Node> makeWidget(std::string_view tag, Engine& engine);

}  // namespace quorbly
