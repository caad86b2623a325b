/*
 * Shapes the land for a planned village: each footprint gets a foundation below and cleared space
 * above, and a gravel trail links the buildings. Clearing and path searching share one KeptBlocks,
 * which collects the blocks they touch until its owner releases them. Foundation depths are drawn
 * from the given generator, so the order of buildings and columns affects the result for a seed.
 */
#include "mods/creatures/villages/construction/ground_work.hpp"

#include <array>
#include <cmath>

#include "mods/creatures/villages/construction/kept_blocks.hpp"
#include "mods/creatures/villages/planning/surface_search.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int foundation_depth = 20;
constexpr int thinnest_dirt = 2;
constexpr int thickest_dirt = 4;
/// The cleared space reaches this many times the building's height.
constexpr int clearance_factor = 3;

/// Tried in this order, so that the first of equally near steps wins.
constexpr std::array<NodePos, 4> walker_steps{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

double ground_distance(NodePos a, NodePos b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// Keeping the block comes before the read, which finds a node only in loaded land. Cells that are
// already air are not written again.
void clear_above(Game& game, NodePos cell, KeptBlocks& kept) {
  kept.keep(cell);
  const std::optional<Node> node = game.map.read_node_if_loaded(cell);
  if (node && !node->is_air()) game.map.exchange_node(cell, "air");
}

// Works on the turned extents, so a townhall of 10 by 11 turned by 90 degrees is prepared as 11 by
// 10. With its height of 12, levels 1 to 36 are cleared; level 0, the surface, is not touched.
void prepare_footprint(Game& game, const PlannedBuilding& building, SeededRandom& random, KeptBlocks& kept) {
  const int clearance = clearance_factor * building.building->height;
  for (int x = 0; x < building.extent_x(); ++x) {
    for (int z = 0; z < building.extent_z(); ++z) {
      const NodePos column = building.pos + NodePos{x, 0, z};
      lay_foundation(game, column, random);
      for (int level = 1; level <= clearance; ++level) clear_above(game, column.above(level), kept);
    }
  }
}

NodePos nearest_step(NodePos walker, NodePos target) {
  NodePos best = walker + walker_steps.front();
  for (const NodePos& step : walker_steps) {
    // The strict comparison keeps the earlier step on a tie. From (0, 0) towards (2, 2) in x and
    // z, +x and +z are equally near and +x wins; from (1, 0), +z is nearer, so a diagonal becomes
    // a staircase.
    if (ground_distance(walker + step, target) < ground_distance(best, target)) best = walker + step;
  }
  return best;
}

/// Ends next to the target, never on it while the buildings keep their spacing.
NodePos walk_path(Game& game, NodePos walker, NodePos target, KeptBlocks& kept) {
  // At least one step is taken, even from right beside the target. A column where no surface is
  // found gets no gravel, but the walker moves on all the same.
  do {
    walker = nearest_step(walker, target);
    if (const std::optional<Surface> surface = find_surface(game, walker, kept)) {
      game.map.exchange_node(surface->pos, "default:gravel");
    }
  } while (ground_distance(walker, target) > 1);
  return walker;
}

}  // namespace

void lay_foundation(Game& game, NodePos surface, SeededRandom& random) {
  // Once set it stays set, so dirt never lies beneath stone. Draws run from 2 to 4: depths 1 and 2
  // are dirt, depth 3 turns to stone on a draw of 2, depth 4 on 2 or 3, and depth 5 at the latest.
  bool reached_stone = false;
  for (int depth = 1; depth <= foundation_depth; ++depth) {
    // A fresh draw at every depth, so deeper layers turn to stone ever more surely.
    if (depth > random.random_int_between(thinnest_dirt, thickest_dirt)) reached_stone = true;
    game.map.exchange_node(surface.below(depth), reached_stone ? "default:stone" : "default:dirt");
  }
}

void terraform(Game& game, const SitePlan& plan, SeededRandom& random, KeptBlocks& kept) {
  for (const PlannedBuilding& building : plan.buildings) prepare_footprint(game, building, random, kept);
}

void lay_paths(Game& game, const SitePlan& plan, KeptBlocks& kept) {
  NodePos walker = plan.townhall().pos;
  for (std::size_t index = 1; index < plan.buildings.size(); ++index) {
    const NodePos target = plan.buildings[index].pos;
    // Each leg starts where the last one ended, beside the previous building. The target takes the
    // walker's height because steps are level and distances ignore y.
    walker = walk_path(game, walker, {target.x, walker.y, target.z}, kept);
  }
}

}  // namespace terravox
