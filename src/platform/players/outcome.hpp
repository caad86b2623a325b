#pragma once

#include <optional>
#include <string>
#include <utility>

namespace terravox {

/// How a player's request ended. It tests true when it was carried out.
struct Outcome {
  /// Why not, in a few words such as "out of reach".
  std::optional<std::string> refusal;

  static Outcome done() { return {}; }
  static Outcome refused(std::string reason) { return {std::move(reason)}; }

  explicit operator bool() const { return !refusal; }
};

/// Whether a dig has begun, and then how long it takes.
struct DigStart {
  Outcome outcome;
  double seconds = 0;
};

}  // namespace terravox
