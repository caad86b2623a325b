#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mods/mobs/mobs/appearance/animation_set.hpp"
#include "mods/mobs/mobs/types/mob_type_def.hpp"
#include "platform/items/node_matcher.hpp"

namespace terravox {

struct MobSettings;

/// A registered kind of creature. It never changes, and keeps its address as long as the game.
///
/// It is the definition, completed: hit points and damage are scaled by the difficulty, and `description`,
/// `selectionbox`, `lifetimer`, `explosion_damage_radius` and `dogshoot_count2_max` always have a value.
/// Beside that it holds the definition's names in a form that a step can test without looking at text.
struct MobType : MobTypeDef {
  MobType(std::string entity_name, MobTypeDef definition, const MobSettings& settings, const ItemTable& items);

  std::string name;
  double rotate_radians;
  MobAnimationSet animations;
  /// Whether `fly_in` holds a node's own name.
  TypeCache<bool> is_medium;
  /// `fly_in` as terms to search for.
  NodeMatcher medium_nodes;
  NodeMatcher stay_near_nodes;
  /// One for each rule of `replace_what`.
  std::vector<NodeMatcher> replaced_nodes;
  /// Whether `follow` takes in an item.
  TypeCache<bool> is_food;
};

/// Whether a `follow` list names the item, or a group in which it is rated exactly 1.
bool is_food_in(const NameList& follow, const ItemType& item);

}  // namespace terravox
