#pragma once

#include <optional>
#include <string_view>

#include "builtin/game.hpp"
#include "support/node_pos.hpp"

namespace terravox {

inline constexpr std::string_view furnace_source_list = "src";
inline constexpr std::string_view furnace_fuel_list = "fuel";
inline constexpr std::string_view furnace_output_list = "dst";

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
