#pragma once

#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Loads the mod "parts", small circuit nodes for the tests, and records what its devices are told:
/// - "parts:wire_off" and "parts:wire_on", a conductor along the default rules;
/// - "parts:source_on" and "parts:source_off", a receptor along the default rules;
/// - "parts:lamp_off" and "parts:lamp_on", which switch to each other when power comes and goes;
/// - "parts:door", which has both handlers and stays as it is.
struct CircuitParts {
  explicit CircuitParts(Game& game);

  /// "on x,y,z", "off x,y,z" and "change on x,y,z", in the order that the handlers ran.
  std::vector<std::string> trace;
};

}  // namespace terravox
