// The share sheet: it shows a message, and copies its text to the clipboard when the player confirms.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

class Device;
class Engine;

struct ShareMessage {
    std::string subject;
    std::string text;
    std::filesystem::path picture = {};  ///< Empty for none.
    std::string title = {};              ///< Of the sheet; empty for its usual one.
};

/// `onClosed` runs when the sheet has gone, whether or not the text was copied.
void openShareSheet(Engine& engine, Device& device, const ShareMessage& message, Callback<> onClosed = {});

}  // namespace quorbly
