#include "bench/camp_layout.hpp"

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

Vec3 ring_of(Game& game, NodePos center) {
  const NodePos block_middle = BlockPos::of(center).origin() + NodePos{block_edge / 2, 0, block_edge / 2};
  return dry_ground_at(game, block_middle).value_or(center).center();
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
