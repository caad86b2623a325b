#include "mods/mechanisms/tnt/blast.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "builtin/game/entities/falling.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/operations.hpp"
#include "mods/mechanisms/tnt/priming.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// The sphere takes in the cells whose squared distance is at most r² + r, a rounder shape than r² alone.
constexpr int sphere_reach = tnt_range * tnt_range + tnt_range;
/// One removed node in this many leaves what it yields.
constexpr int drop_chance = 4;
/// A TNT in the blast is flung outwards at this many times its offset.
constexpr double fling_speed = 5;
constexpr Vec3 fling_lift{0.75, 1, 0.75};

/// Nodes that a blast never removes. The last is the protection block of areas that other games may bring.
constexpr std::array<std::string_view, 4> blast_proof{"air", "default:obsidian", "default:bedrock",
                                                      "protector:protect"};

/// Water swallows a blast, and one that goes off where nothing is loaded cannot reach its nodes.
bool is_damped(Node node) {
  return node.is("default:water_source") || node.is("default:water_flowing") || node.is_ignore();
}

/// Primes a TNT that the blast reached, and flings it away from the centre. False when it could not be primed.
bool fling_tnt(Game& game, NodePos pos, NodePos offset) {
  const ObjectHandle primed = spawn_tnt(game, pos);
  if (!primed) return false;
  const Vec3 away{static_cast<double>(offset.x), static_cast<double>(offset.y), static_cast<double>(offset.z)};
  primed.obj_set_velocity(away * fling_speed + fling_lift);
  return true;
}

void drop_yield(Game& game, NodePos pos, std::string_view node_name) {
  for (const ItemPile& pile : node_drop_list(game, node_name)) game.objects.drop_item_at(pos.center(), pile);
}

void blast_node(Game& game, NodePos pos, NodePos offset) {
  const std::optional<Node> found = game.map.read_node_if_loaded(pos);
  if (!found) return;
  const std::string& name = found->name();
  if (std::ranges::find(blast_proof, std::string_view(name)) != blast_proof.end()) return;
  if (game.operations.position_protected(pos, "")) return;

  const bool is_primed = name == tnt_name && fling_tnt(game, pos, offset);
  game.map.clear_node(pos);
  settle_nodes_around(game, pos);
  // A primed TNT already is the item's worth: punched, it gives its block back.
  if (!is_primed && game.random.one_in(drop_chance)) drop_yield(game, pos, name);
}

}  // namespace

void push_objects(Game& game, Vec3 center, double radius) {
  const Vec3 tnt_lean{radius / 2, radius, radius / 2};
  const Vec3 object_lean{radius / 4, radius / 2, radius / 4};
  for (const ObjectHandle object : game.objects.nearby_objects(center, radius)) {
    const Entity* entity = object.obj_entity_table();
    const bool is_tnt = entity && entity->registered_name() == tnt_name;
    // Every object reports its speed here, players too, so a blast pushes players rather than hurting them.
    object.obj_set_velocity(object.obj_position() - center + (is_tnt ? tnt_lean : object_lean) + object.obj_velocity());
  }
}

void blast_nodes(Game& game, Vec3 center) {
  const NodePos middle = nearest_node(center);
  if (is_damped(game.map.read_node(middle))) return;

  for (int x = -tnt_range; x <= tnt_range; ++x) {
    for (int y = -tnt_range; y <= tnt_range; ++y) {
      for (int z = -tnt_range; z <= tnt_range; ++z) {
        if (x * x + y * y + z * z > sphere_reach) continue;
        const NodePos offset{x, y, z};
        blast_node(game, middle + offset, offset);
      }
    }
  }
}

}  // namespace terravox
