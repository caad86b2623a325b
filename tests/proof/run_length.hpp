#pragma once

#include <cstdlib>

#include "support/text/numbers.hpp"

namespace terravox {

/// A check's length or seed: short in CI, and whatever the environment variable says by hand.
inline int number_from_environment(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? parse_integer(text).value_or(usual) : usual;
}

}  // namespace terravox
