#pragma once

#include "builtin/game.hpp"
#include "platform/items/node_matcher.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// What a node type means to a mob.
struct MobNodeFacts {
  bool is_water = false;
  /// Fire and lava.
  bool is_igniter = false;
  bool is_lava = false;
  /// By its group, which takes in lava.
  bool is_liquid = false;
  /// A solid full block, which a mob hops out of.
  bool buries = false;
  bool suffocates = false;
  /// Drawn as nothing or as a liquid: neither a block nor a plant, a stair or the like.
  bool is_open = false;
  /// A fence, a gate or a wall, by its name.
  bool is_barrier = false;
  bool is_snow = false;
  int contact_damage = 0;
  int liquid_slowness = 0;
};

/// The map as mobs read it.
class MobTerrain {
 public:
  explicit MobTerrain(Game& game);

  /// The node at a point. Where none is loaded, or its type is not registered, it is the fallback.
  const ItemType& node_ok(Vec3 point, const ItemType& fallback) const;
  const ItemType& node_ok(Vec3 point) const { return node_ok(point, fallback_node); }

  MobNodeFacts facts(const ItemType& node) const { return facts_.of(node); }

  const ItemType& air;
  /// Plain ground.
  const ItemType& fallback_node;

  const NodeMatcher water_nodes;
  const NodeMatcher fire_nodes;
  const NodeMatcher water_and_fire_nodes;
  /// Where a mob goes to get away from those.
  const NodeMatcher land_nodes;

 private:
  const Map& map_;
  TypeCache<MobNodeFacts> facts_;
};

}  // namespace terravox
