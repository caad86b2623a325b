#pragma once

#include <optional>
#include <vector>

#include "builtin/game.hpp"
#include "platform/players/client.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/random.hpp"

namespace terravox {

/// How far from its centre a camp's creatures and litter are put. The farm, the railway and the circuit lie beyond it,
/// so that the monsters, which follow the player, rarely stray into the light of the farm's lamps.
inline constexpr int camp_radius = 10;
/// Everything of a camp lies within this of its centre, so that the blocks around its player keep all of it active.
inline constexpr int camp_reach = 24;

/// One player's share of the load, laid out around a free cell above the ground, in the block where its player walks.
struct Camp {
  int index = 0;
  Client* client = nullptr;
  NodePos center;
  /// Where the player's ring begins, from `ring_of`: in the centre's block, so that the ring never crosses into the
  /// next one. A player on a block's border would wake and put to sleep a slab of blocks at every crossing, a cost that
  /// falls on some camps and not others.
  Vec3 ring;
  std::vector<NodePos> furnaces;
  std::vector<NodePos> ovens;
  NodePos flame;
};

/// A camp's player walks a ring of this many sides, turning at each side's end.
inline constexpr int ring_sides = 5;

/// The direction of a side of a camp's ring, the first of them where the ring begins.
double ring_yaw(int camp_index, int side);

/// Where a camp's ring begins: on the ground of the block that holds the centre, nearest to the block's middle where
/// the whole ring stays on even ground in the block, or else where the least of it leaves it; the middle itself at the
/// centre's height where the block has no dry ground.
Vec3 ring_of(Game& game, NodePos center, int camp_index);

/// The free cell above the ground, under any leaves. Nothing for water, or for land that is very high. Loads the
/// blocks that it reads.
std::optional<NodePos> dry_ground_at(Game& game, NodePos column);

/// A free cell on the ground within the camp's radius, or one above the centre when there is none.
NodePos somewhere_in(Game& game, const Camp& camp, SeededRandom& random);

/// Clears the box from `low` up to `high` to air and lays a floor under it, so that a camp's works stand level
/// whatever the land there was.
void level_ground(Game& game, NodePos low, NodePos high, std::string_view floor);

/// The pool that the water creatures live in, and the wall that the dog must find its way round.
void build_pool_and_wall(Game& game, NodePos center);
/// Where a pool creature may be put.
Vec3 somewhere_in_pool(const Camp& camp, SeededRandom& random);

/// The camp's furnaces and ovens, buried under it where no creature walks into them, and a flame on a block of wood
/// that keeps it burning.
void build_kitchen(Game& game, Camp& camp);
bool is_flame_burning(const Game& game, const Camp& camp);
/// The flame and its wood, again, where water or a cave took them.
void kindle_flame(Game& game, const Camp& camp);

}  // namespace terravox
