#pragma once

#include <initializer_list>
#include <ostream>

#include "platform/server/log.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// Writes the values to the log as one line without a level, with tabs between them.
void debug_log(Log& log, std::initializer_list<Value> values);

/// Writes the same line to a stream. Nothing reads as "nil".
void print(std::ostream& output, std::initializer_list<Value> values);

}  // namespace terravox
