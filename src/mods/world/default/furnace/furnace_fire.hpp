#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "mods/world/default/furnace/cooking_leftovers.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// How a furnace stands after a run.
struct FurnaceStatus {
  /// How much of the burning fuel is left. Nothing without a fire.
  std::optional<int> fuel_percent;
  /// How far the source has cooked. Nothing when it cannot be cooked.
  std::optional<int> item_percent;
  bool is_output_full = false;
  bool has_source = false;
  bool has_fuel = false;
};

/// Lets the time pass in the furnace there: it cooks and burns as many items as fit into it.
FurnaceStatus run_furnace(Game& game, NodePos pos, double elapsed);

}  // namespace terravox
