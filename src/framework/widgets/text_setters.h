// Ways of writing into a text.
#pragma once

#include <string_view>

#include "platform/engine/widgets/text.h"
#include "state/text/format_text.h"

namespace quorbly {

struct Context;

/// Fills the placeholders of the text that the label has from its template.
void fillIn(Text& label, const auto&... arguments) {
    label.setText(formatText(label.text(), arguments...));
}

namespace CExtension {

/// Skips the write while the coin counter has a count pending, and clears that mark.
void SetText(Context& ctx, Text& label, std::string_view text);
/// The same for a node that may be a text. Any other node is left as it is, and so is the mark.
void SetText(Context& ctx, Node& object, std::string_view text);
/// Writes into a node that is a text, whatever the coin counter has pending.
void Set2DText(Node& object, std::string_view text);
/// The prefix, then minutes and seconds. Whole hours are dropped.
void SetTimeText(Text& label, std::string_view prefix, int seconds);

}  // namespace CExtension
}  // namespace quorbly
