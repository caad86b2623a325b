/*
 * Turns a mob definition into the finished type that the game runs on. The constructor first
 * passes the definition through `completed`, which scales it and fills the gaps, and then builds
 * matchers and caches from the result. `is_food_in` holds the food rule, and the `is_food` cache
 * applies it to items.
 */
#include "mods/mobs/mobs/types/mob_type.hpp"

#include <algorithm>
#include <numbers>
#include <utility>

#include "mods/mobs/mobs/mob_settings.hpp"

namespace terravox {
namespace {

std::string description_from_name(std::string_view entity_name) {
  // Without a colon `find` gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  const std::string_view own_name = entity_name.substr(entity_name.find(':') + 1);
  std::string word(own_name.substr(0, own_name.find('_')));
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] += 'A' - 'a';
  return word;
}

MobTypeDef completed(MobTypeDef definition, std::string_view entity_name, const MobSettings& settings) {
  // The floor of 1 keeps a low difficulty from making a mob with no health: 5 hit points at 0.1
  // give 0.5, raised to 1.
  definition.hp_min = std::max(definition.hp_min * settings.difficulty, 1.0);
  definition.hp_max = std::max(definition.hp_max * settings.difficulty, 1.0);
  definition.damage = std::max(definition.damage * settings.difficulty, 0.0);

  if (definition.description.empty()) definition.description = description_from_name(entity_name);
  if (!definition.selectionbox) definition.selectionbox = definition.collisionbox;
  if (!definition.lifetimer) definition.lifetimer = settings.lifetime;
  if (!definition.explosion_damage_radius) definition.explosion_damage_radius = 2 * definition.explosion_radius;
  if (!definition.dogshoot_count2_max) definition.dogshoot_count2_max = definition.dogshoot_count_max;
  return definition;
}

}  // namespace

// The base is initialised before the members, so `completed` reads `entity_name` before `name`
// moves it away.
MobType::MobType(std::string entity_name, MobTypeDef definition, const MobSettings& settings, const ItemTable& items)
    : MobTypeDef(completed(std::move(definition), entity_name, settings)),
      name(std::move(entity_name)),
      rotate_radians(rotate * std::numbers::pi / 180),
      animations(animation),
      is_medium(items, [this](const ItemType& node) { return check_for(node.name, fly_in); }),
      medium_nodes(items, fly_in),
      stay_near_nodes(items, stay_near ? stay_near->nodes : NameList{}),
      is_food(items, [this](const ItemType& item) { return is_food_in(follow, item); }) {
  // Pushed in rule order, so an index into `replace_what` also fits `replaced_nodes`.
  for (const ReplaceRule& rule : replace_what) replaced_nodes.emplace_back(items, rule.what);
}

bool is_food_in(const NameList& follow, const ItemType& item) {
  return std::ranges::any_of(follow,
                             [&](const std::string& food) { return food == item.name || item.rating(food) == 1; });
}

}  // namespace terravox
