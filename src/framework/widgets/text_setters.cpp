/*
 * Writes text into labels, with one route that gives way to the coin counter through
 * consts.doScrumble and others that always write to a text.
 */
#include "framework/widgets/text_setters.h"

#include "platform/engine/widgets/text.h"
#include "state/context.h"

namespace quorbly::CExtension {

void SetText(Context& ctx, Text& label, std::string_view text) {
    // Reading the mark also clears it, so one mark holds back a single write.
    if (!std::exchange(ctx.consts.doScrumble, false)) label.setText(text);
}

void SetText(Context& ctx, Node& object, std::string_view text) {
    if (auto* label = object.tryAs<Text>()) SetText(ctx, *label, text);
}

void Set2DText(Node& object, std::string_view text) {
    if (auto* label = object.tryAs<Text>()) label->setText(text);
}

void SetTimeText(Text& label, std::string_view prefix, int seconds) {
    // 3725 seconds are 62 minutes and 5 seconds, shown as 02:05 after the prefix.
    label.setText(fmt::format("{}{:02}:{:02}", prefix, seconds / 60 % 60, seconds % 60));
}

}  // namespace quorbly::CExtension
