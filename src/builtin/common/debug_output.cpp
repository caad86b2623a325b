/*
 * Joins values into one line of text for the log or a stream, so both outputs read the same.
 */
#include "builtin/common/debug_output.hpp"

#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// Text is taken as it is; whatever is neither nothing, text nor a number falls through to the
// general description.
std::string text_of(const Value& value) {
  if (value.is_nothing()) return "nil";
  if (const auto text = value.text()) return std::string(*text);
  if (const auto number = value.number()) return number_to_text(*number);
  return describe_value(value);
}

std::string join_with_tabs(std::initializer_list<Value> values) {
  std::string line;
  for (const Value& value : values) {
    // Compares addresses, not contents, so a repeated value still gets its tab: "a" and nothing
    // give "a", a tab and "nil".
    if (&value != values.begin()) line += '\t';
    line += text_of(value);
  }
  return line;
}

}  // namespace

void debug_log(Log& log, std::initializer_list<Value> values) {
  log.write_log(LogLevel::none, join_with_tabs(values));
}

void print(std::ostream& output, std::initializer_list<Value> values) {
  output << join_with_tabs(values) << '\n';
}

}  // namespace terravox
