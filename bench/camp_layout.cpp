#include "bench/camp_layout.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr int furnaces_per_camp = 10;
constexpr int ovens_per_camp = 2;
/// Dry land lies below this.
constexpr int highest_ground = 46;

/// The pool lies beside the centre, the wall across the other side; both sit in the ground of the camp.
constexpr NodePos pool_corner{4, -2, 4};
constexpr int pool_width = 4;
constexpr int pool_depth = 2;
constexpr NodePos wall_corner{-3, 0, -5};
constexpr int wall_length = 7;
constexpr int wall_height = 3;

constexpr NodePos first_furnace{0, -3, 0};
constexpr NodePos first_oven{0, -3, 2};
constexpr NodePos flame_place{-4, -4, -2};
constexpr char flame[] = "fire:basic_flame";

/// How far a player walks along a side of its ring, at a walk for half a second.
constexpr double ring_side = 2;
/// Points along each side at which the ground under the player is looked at.
constexpr int looks_per_side = 8;
/// Half the player's width: the ground under each corner of its feet counts.
constexpr double half_width = 0.4;
/// A ring keeps this far from the sides of its block, so that the monsters' pushes keep it in the block too.
constexpr int ring_margin = 1;

/// The columns of a block that a ring may start from, nearest to its middle first.
std::vector<NodePos> ring_starts(BlockPos block) {
  const NodePos middle = block.origin() + NodePos{block_edge / 2, 0, block_edge / 2};
  std::vector<NodePos> columns;
  for (int x = ring_margin; x < block_edge - ring_margin; ++x) {
    for (int z = ring_margin; z < block_edge - ring_margin; ++z) columns.push_back(block.origin() + NodePos{x, 0, z});
  }
  std::ranges::stable_sort(columns, {}, [&](NodePos column) {
    const NodePos offset = column - middle;
    return offset.x * offset.x + offset.z * offset.z;
  });
  return columns;
}

/// Where the feet of a player who walks the camp's ring from the start pass: points along each side, and at each the
/// four corners of the feet.
std::vector<Vec3> ring_path(NodePos start, int camp_index) {
  std::vector<Vec3> path;
  Vec3 corner = start.center();
  for (int side = 0; side < ring_sides; ++side) {
    const double yaw = ring_yaw(camp_index, side);
    const Vec3 step = Vec3{-std::sin(yaw), 0, std::cos(yaw)} * (ring_side / looks_per_side);
    for (int look = 0; look < looks_per_side; ++look, corner = corner + step) {
      for (const Vec3 foot : {Vec3{-half_width, 0, -half_width}, Vec3{-half_width, 0, half_width},
                              Vec3{half_width, 0, -half_width}, Vec3{half_width, 0, half_width}}) {
        path.push_back(corner + foot);
      }
    }
  }
  return path;
}

/// The dry ground of each column of one block, read once.
class BlockGround {
 public:
  BlockGround(Game& game, BlockPos block) : block_(block) {
    for (int x = 0; x < block_edge; ++x) {
      for (int z = 0; z < block_edge; ++z) ground_[x][z] = dry_ground_at(game, block.origin() + NodePos{x, 0, z});
    }
  }

  const std::optional<NodePos>& at(NodePos column) const {
    return ground_[column.x - block_.origin().x][column.z - block_.origin().z];
  }

  /// How many points of the ring from this start lie near the block's sides, or over ground more than a node higher
  /// or lower than the start's, or where the ground and the cell above it lie in two blocks, so that the player's
  /// feet stand on the border between them: none where the ring is even and stays in the block.
  int unevenness_of(NodePos start, int camp_index) const {
    const std::optional<NodePos>& first = at(start);
    if (!first) return std::numeric_limits<int>::max();
    const BlockPos feet_block = BlockPos::of(*first);
    int uneven = 0;
    for (const Vec3 point : ring_path(start, camp_index)) {
      const NodePos column = nearest_node(point) - block_.origin();
      const bool is_inside = column.x >= ring_margin && column.x < block_edge - ring_margin &&
                             column.z >= ring_margin && column.z < block_edge - ring_margin;
      const std::optional<NodePos> ground = is_inside ? ground_[column.x][column.z] : std::nullopt;
      const bool is_even = ground && std::abs(ground->y - first->y) <= 1 && BlockPos::of(*ground) == feet_block &&
                           BlockPos::of(ground->below()) == feet_block;
      uneven += is_even ? 0 : 1;
    }
    return uneven;
  }

 private:
  BlockPos block_;
  std::array<std::array<std::optional<NodePos>, block_edge>, block_edge> ground_;
};

}  // namespace

std::optional<NodePos> dry_ground_at(Game& game, NodePos column) {
  for (NodePos pos{column.x, highest_ground, column.z}; pos.y > 0; pos = pos.below()) {
    game.blocks.load_block(BlockPos::of(pos));
    const Node node = game.map.read_node(pos);
    if (node.traits().liquid_kind != LiquidKind::not_liquid) break;
    if (!node.traits().is_solid || node.has_group("leaves")) continue;
    if (!game.map.read_node(pos.above()).traits().is_solid) return pos.above();
    break;
  }
  return std::nullopt;
}

Vec3 ring_of(Game& game, NodePos center, int camp_index) {
  const BlockPos block = BlockPos::of(center);
  const BlockGround ground(game, block);
  std::optional<NodePos> evenest;
  int least_unevenness = std::numeric_limits<int>::max();
  for (const NodePos start : ring_starts(block)) {
    const int unevenness = ground.unevenness_of(start, camp_index);
    if (unevenness >= least_unevenness) continue;
    least_unevenness = unevenness;
    evenest = ground.at(start);
    if (unevenness == 0) break;
  }
  const NodePos middle = block.origin() + NodePos{block_edge / 2, 0, block_edge / 2};
  return evenest.value_or(NodePos{middle.x, center.y, middle.z}).center();
}

double ring_yaw(int camp_index, int side) {
  return camp_index + side * 2 * std::numbers::pi / ring_sides;
}

NodePos somewhere_in(Game& game, const Camp& camp, SeededRandom& random) {
  const int x = random.random_int_between(-camp_radius, camp_radius);
  const int z = random.random_int_between(-camp_radius, camp_radius);
  return dry_ground_at(game, camp.center + NodePos{x, 0, z}).value_or(camp.center.above(2));
}

void level_ground(Game& game, NodePos low, NodePos high, std::string_view floor) {
  for (int x = low.x; x <= high.x; ++x) {
    for (int z = low.z; z <= high.z; ++z) {
      for (int y = low.y - 1; y <= high.y; ++y) {
        const NodePos pos{x, y, z};
        game.blocks.load_block(BlockPos::of(pos));
        game.map.write_node(pos, y < low.y ? floor : "air");
      }
    }
  }
}

void build_pool_and_wall(Game& game, NodePos center) {
  for (int x = 0; x < pool_width; ++x) {
    for (int z = 0; z < pool_width; ++z) {
      for (int y = 0; y < pool_depth; ++y)
        game.map.write_node(center + pool_corner + NodePos{x, y, z}, "default:water_source");
    }
  }
  for (int x = 0; x < wall_length; ++x) {
    for (int y = 0; y < wall_height; ++y)
      game.map.write_node(center + wall_corner + NodePos{x, y, 0}, "default:cobble");
  }
}

Vec3 somewhere_in_pool(const Camp& camp, SeededRandom& random) {
  const int x = random.random_int_between(0, pool_width - 1);
  const int z = random.random_int_between(0, pool_width - 1);
  return (camp.center + pool_corner + NodePos{x, pool_depth - 1, z}).center();
}

void build_kitchen(Game& game, Camp& camp) {
  for (int count = 0; count < furnaces_per_camp; ++count) {
    camp.furnaces.push_back(camp.center + first_furnace + NodePos{count, 0, 0});
    game.map.write_node(camp.furnaces.back(), "default:furnace");
  }
  for (int count = 0; count < ovens_per_camp; ++count) {
    camp.ovens.push_back(camp.center + first_oven + NodePos{count, 0, 0});
    game.map.write_node(camp.ovens.back(), "casaline:oven");
  }
  camp.flame = camp.center + flame_place;
  kindle_flame(game, camp);
}

bool is_flame_burning(const Game& game, const Camp& camp) {
  return game.map.read_node(camp.flame).is(flame);
}

void kindle_flame(Game& game, const Camp& camp) {
  // Walled in, so that no water from the land around puts it out.
  for (const NodePos side :
       {NodePos{1, 0, 0}, NodePos{-1, 0, 0}, NodePos{0, 0, 1}, NodePos{0, 0, -1}, NodePos{0, 1, 0}})
    game.map.write_node(camp.flame + side, "default:stone");
  game.map.write_node(camp.flame.below(), "default:wood");
  game.map.write_node(camp.flame, flame);
}

}  // namespace terravox
