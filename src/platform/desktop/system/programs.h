// Starting other programs. No shell reads the command, so its words arrive as they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quorbly {

/// Nothing when it could not be started. The caller collects the child.
std::optional<pid_t> startProgram(std::vector<std::string> command);
/// Waits for it to end, and answers whether it succeeded.
bool runProgram(std::vector<std::string> command);

}  // namespace quorbly
