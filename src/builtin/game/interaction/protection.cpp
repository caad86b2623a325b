/*
 * Asks the `position_protected` operation about one cell, or about sampled points of an area until
 * one is protected. `refuse_if_protected` also passes a hit on to the handlers.
 */
#include "builtin/game/interaction/protection.hpp"

#include <algorithm>
#include <vector>

#include "builtin/game/handlers.hpp"
#include "builtin/game/operations.hpp"

namespace terravox {
namespace {

/// Spread evenly from one end to the other.
std::vector<int> sample_coordinates(int lowest, int highest, int spacing) {
  // Widened first, since the distance between two ints may not fit an int. Rounding the gaps up
  // keeps steps within the spacing: 0 to 10 by 4 gives 3 gaps and the points 0, 3, 6, 10.
  const std::int64_t length = std::int64_t{highest} - lowest;
  const std::int64_t gaps = (length + spacing - 1) / spacing;

  std::vector<int> coordinates{lowest};
  // Equal ends give no gaps, so the loop, and with it the division by `gaps`, is skipped.
  for (std::int64_t gap = 1; gap <= gaps; ++gap) coordinates.push_back(static_cast<int>(lowest + length * gap / gaps));
  return coordinates;
}

}  // namespace

std::optional<NodePos> area_protected_for(Game& game, const NodeArea& area, std::string_view name, int spacing) {
  const auto [low, high] = NodeArea::between(area.min, area.max);
  // A spacing of 0 would divide by zero in `sample_coordinates`.
  spacing = std::max(spacing, 1);
  const std::vector<int> xs = sample_coordinates(low.x, high.x, spacing);
  const std::vector<int> ys = sample_coordinates(low.y, high.y, spacing);

  for (const int z : sample_coordinates(low.z, high.z, spacing)) {
    for (const int y : ys) {
      for (const int x : xs) {
        if (game.operations.position_protected({x, y, z}, name)) return NodePos{x, y, z};
      }
    }
  }
  return std::nullopt;
}

bool is_protected_from(const Game& game, NodePos pos, PlayerHandle player) {
  return game.operations.position_protected(pos, player.player_login_name());
}

bool refuse_if_protected(Game& game, NodePos pos, std::string_view name) {
  if (!game.operations.position_protected(pos, name)) return false;
  game.handlers.report_protection_violation(pos, name);
  return true;
}

}  // namespace terravox
