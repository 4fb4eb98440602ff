// The line protocol of quorbly-drive. docs/driver.md lists the commands.
#pragma once

#include <string>
#include <string_view>

namespace quorbly {

class Driver;

/// Answers with one line of JSON, whatever the command is.
std::string runCommand(Driver& driver, std::string_view line);

}  // namespace quorbly
