/*
 * Finds a starting place in two stages. The first works from the plan alone and surveys columns on
 * a coarse grid, for wooded lowland and, failing that, for any lowland within a wider reach. The
 * second goes column by column around that place and reads the map itself, until a player fits.
 * Both use the same walk in rings, so the innermost ring with an answer wins.
 */
#include "platform/mapgen/spawn_search.hpp"

#include <optional>

#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/mapgen/generation_plan.hpp"

namespace terravox {
namespace {

constexpr int survey_spacing = 24;
// Survey rings lie 24 nodes apart, so 40 of them reach 960 nodes from the origin and 400 reach
// 9600.
constexpr int rings_searched_for_woods = 40;
constexpr int rings_searched_for_land = 400;
constexpr int rings_searched_for_room = 12;

/// Above the water level.
constexpr int lowest_start = 2;
constexpr int highest_start = 40;

/// The platform knows no trees, only tall structures. Woods are neither nearly bare nor a thicket.
constexpr int least_tree_height = 5;
constexpr double least_tree_density = 0.004;
constexpr double greatest_tree_density = 0.07;

/// Walks the squares around the origin from the inside out, until a column gives an answer.
template <typename Answer>
std::optional<Answer> search_rings(int ring_count, FunctionRef<std::optional<Answer>(int x, int z)> examine) {
  for (int ring = 0; ring <= ring_count; ++ring) {
    for (int z = -ring; z <= ring; ++z) {
      // The first and last rows of a ring are walked whole, the others only at their two ends:
      // ring 2 has 5 + 2 + 2 + 2 + 5 = 16 columns. Ring 0 counts as a whole row, which keeps the
      // step from being zero.
      const int x_step = std::abs(z) == ring ? 1 : 2 * ring;
      for (int x = -ring; x <= ring; x += x_step) {
        if (const std::optional<Answer> answer = examine(x, z)) return answer;
      }
    }
  }
  return std::nullopt;
}

Column column_at(const GenerationPlan& plan, int x, int z) {
  return plan.landscape.survey(NodeArea::around({x, 0, z}, 0), plan.biomes).at(x, z);
}

bool is_lowland(const GenerationPlan& plan, const Column& column) {
  const int height = column.ground_y - plan.sea.level;
  return height >= lowest_start && height <= highest_start && !column.is_cliff;
}

bool is_wooded(const GenerationPlan& plan, const Column& column, int x, int z) {
  double density = 0;
  for (const Decoration& decoration : plan.decorations) {
    const bool is_tree = decoration.is_structure() && decoration.reach().up >= least_tree_height;
    if (is_tree && decoration.suits(column, plan.biomes[column.biome].top.node)) {
      // A negative density counts as zero, so that it cannot cancel the trees of another
      // decoration: 0.03, 0.03 and -0.05 make 0.06, which is still woods.
      density += std::max(decoration.density_at(x, z), 0.0);
    }
  }
  return density >= least_tree_density && density <= greatest_tree_density;
}

std::optional<NodePos> find_lowland(const GenerationPlan& plan, int ring_count, bool needs_woods) {
  return search_rings<NodePos>(ring_count, [&](int ring_x, int ring_z) -> std::optional<NodePos> {
    const int x = ring_x * survey_spacing;
    const int z = ring_z * survey_spacing;
    const Column column = column_at(plan, x, z);
    if (!is_lowland(plan, column) || (needs_woods && !is_wooded(plan, column, x, z))) return std::nullopt;
    return NodePos{x, column.ground_y, z};
  });
}

/// Air, or a layer of snow or a tuft of grass to stand in.
bool leaves_room(Node node) {
  return node.is_air() || (node.traits().is_replaceable && !node.traits().is_solid && !node.is_liquid());
}

/// Where the feet go on this ground node or on the dust that covers it, if a player has room there.
std::optional<Vec3> find_footing(Platform& platform, NodePos ground) {
  const auto node_at = [&](NodePos pos) {
    // The plan knows only the ground, not what stands on it, so the node is read from the map once
    // its block is loaded.
    platform.blocks.load_block(BlockPos::of(pos));
    return platform.map.read_node(pos);
  };
  if (!node_at(ground).traits().is_solid) return std::nullopt;

  const NodeTraits cover = node_at(ground.above()).traits();
  // A solid cover of ground material becomes the floor. With ground at 10 the feet need 11 and the
  // head 12; with such a cover they need 12 and 13. Any other solid cover fails the test for room.
  const NodePos support = cover.is_solid && cover.is_ground_material ? ground.above() : ground;
  if (!leaves_room(node_at(support.above())) || !node_at(support.above(2)).is_air()) return std::nullopt;
  return support.center().raised(0.5);
}

}  // namespace

Vec3 search_spawn_position(Platform& platform, const GenerationPlan& plan) {
  std::optional<NodePos> land = find_lowland(plan, rings_searched_for_woods, true);
  if (!land) land = find_lowland(plan, rings_searched_for_land, false);
  // The height matters only if no footing is found, because the search below takes the ground
  // height of each column anew.
  const NodePos start = land.value_or(NodePos{0, plan.sea.level, 0});

  const auto footing = search_rings<Vec3>(rings_searched_for_room, [&](int dx, int dz) -> std::optional<Vec3> {
    const NodePos pos = start + NodePos{dx, 0, dz};
    const int ground_y = column_at(plan, pos.x, pos.z).ground_y;
    if (ground_y < plan.sea.level) return std::nullopt;
    return find_footing(platform, {pos.x, ground_y, pos.z});
  });
  // The last resort is the start itself, without a look at the map.
  return footing.value_or(start.center().raised(0.5));
}

}  // namespace terravox
