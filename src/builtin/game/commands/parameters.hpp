#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/geometry/position_text.hpp"
#include "support/text/text_scanner.hpp"

namespace terravox {

/// A command's first word and what follows it.
struct WordAndRest {
  std::string_view word;
  std::string_view rest;
};

/// A word, one separator and a rest that is not empty. Any further separators belong to the rest.
inline std::optional<WordAndRest> split_word_and_rest(std::string_view parameters, std::string_view separators = " ") {
  TextScanner scanner(parameters);
  scanner.take_any_of(separators);
  const std::string_view word = scanner.take_until(separators);
  scanner.take(1);
  if (scanner.at_end()) return std::nullopt;
  return WordAndRest{word, scanner.rest()};
}

/// For a command whose parameter "[<name>]" may be left out.
inline std::string_view name_or_caller(std::string_view parameters, std::string_view caller) {
  return parameters.empty() ? caller : parameters;
}

/// A position as commands show it.
inline std::string rounded_position(Vec3 position) {
  return format_position(position, 1);
}

}  // namespace terravox
