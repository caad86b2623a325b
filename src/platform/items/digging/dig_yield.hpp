#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace terravox {

/// One row of a yield table: items given together when the rarity and the digging tool allow.
struct YieldChoice {
  std::vector<std::string> yield_items;
  /// Succeeds one time in this many.
  std::optional<double> yield_rarity;
  /// Tool names, or after a "~" a part of one.
  std::optional<std::vector<std::string>> yield_tools;
  bool yield_inherit_color = false;
};

/// Choices tried in order when a node is dug, each giving its items when it succeeds.
struct YieldTable {
  /// The walk stops once this many choices have succeeded.
  std::optional<int> yield_max_items;
  std::vector<YieldChoice> yield_choices;
};

/// What digging a node gives: the node itself, an item string (the empty one gives nothing), or a table of choices.
using DigYield = std::variant<std::monostate, std::string, YieldTable>;

}  // namespace terravox
