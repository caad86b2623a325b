/*
 * Changes the map around a mob that cannot get through to its goal, either lifting the mob or
 * opening a gap two nodes high in front of it. Both ways dig through `dig_out`, which leaves a
 * node alone unless it is diggable and unprotected, and drops what it clears as an item.
 */
#include "mods/mobs/mobs/moving/burrowing.hpp"

#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/operations.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr double rise_per_build = 2;

bool is_protected(const Game& game, Vec3 point) {
  return game.operations.position_protected(nearest_node(point), "");
}

bool is_diggable(Node node) {
  if (node.is_air() || node.is_ignore() || !node.definition()) return false;
  return node.rating("level") == 0 && node.rating("unbreakable") == 0 && node.rating("liquid") == 0;
}

void dig_out(Game& game, Vec3 point, Vec3 drop_position) {
  const Node node = game.map.read_node(nearest_node(point));
  if (!is_diggable(node) || is_protected(game, point)) return;

  game.map.clear_node(nearest_node(point));
  game.objects.drop_item_at(drop_position, ItemPile(*node.type));
}

void build_up(Mob& mob, Vec3 start) {
  const bool has_room = mob.standing_in->traits.is_replaceable || mob.standing_in->rating("liquid") != 0;
  if (has_room && !is_protected(mob.game, start)) {
    mob.game.map.write_node(nearest_node(start), mob.mobs.terrain.fallback_node.name);
  }

  // The node to clear lies above the top of the collision box: with a top of 0.8 it is ceil(0.8) +
  // 1 = 2 above the start.
  const Vec3 overhead = start.raised(std::ceil(mob.look.collisionbox.max.y) + 1);
  dig_out(mob.game, overhead, overhead);
  mob.object().obj_place_at(start.raised(rise_per_build));
}

void dig_door(Mob& mob, Vec3 start) {
  const Vec3 doorway = start + direction_from_yaw(mob.object().obj_heading());
  // `dig_out` tests each node for itself, but this test also spares the upper node when only the
  // lower one is protected.
  if (is_protected(mob.game, doorway)) return;

  dig_out(mob.game, doorway, doorway);
  dig_out(mob.game, doorway.raised(1), doorway);
}

}  // namespace

void make_room(Mob& mob, Vec3 start, NodePos goal) {
  if (goal.y > start.y) {
    build_up(mob, start);
  } else {
    dig_door(mob, start);
  }
}

}  // namespace terravox
