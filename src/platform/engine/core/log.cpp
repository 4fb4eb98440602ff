/*
 * Only errors get a prefix on standard error, so debug lines stay bare.
 */
#include "platform/engine/core/log.h"

#include <iostream>

namespace quorbly {

Log::Log()
    : sink_([](Level level, std::string_view line) {
          std::cerr << fmt::format("{}{}\n", level == Level::Error ? "quorbly: " : "", line);
      }) {}

}  // namespace quorbly
