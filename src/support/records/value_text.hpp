#pragma once

#include <string>
#include <string_view>

#include "support/records/value.hpp"

namespace terravox {

/// One line that begins with "return", such as `return {"a",2,age=0.5,["odd key"]=true}`. Numbers survive exactly.
std::string serialize_value(const Value& value);

/// Parses such text as data, to a limited depth. Empty or unreadable text gives nothing.
Value deserialize_value(std::string_view text);

/// One value without the "return" before it, as `describe_value` writes it. Unreadable text gives nothing.
Value parse_value(std::string_view text);

/// Appends a text as it stands in such a line: quoted, with escapes.
void write_quoted(std::string& out, std::string_view text);
/// Appends a value as it stands in such a line, for a record that is written straight into its text around it.
void write_value(std::string& out, const Value& value);

/// Readable text for an error message; texts come out quoted.
std::string describe_value(const Value& value);

}  // namespace terravox
