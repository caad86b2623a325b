#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// How a pair of horseshoes lets a horse be ridden.
struct Horseshoes {
  std::string_view item;
  double max_speed_forward = 0;
  double jump_height = 0;
  double max_speed_reverse = 0;
  /// Laid over the horse's body; empty for bare hooves.
  std::string_view overlay;
};

/// How much of a blow gets through a horse armour.
struct HorseArmor {
  std::string_view item;
  /// The percentage of damage that the horse still takes.
  int level = 100;
  std::string_view overlay;
};

/// A horse without horseshoes rides like this; its item is the empty name.
inline constexpr Horseshoes bare_hooves{"", 6, 3, 2, ""};

inline constexpr Horseshoes horseshoes[] = {
    {"mobs_horse:horseshoe_steel", 7, 4, 3, "mobs_horse_horseshoes_steel.png"},
    {"mobs_horse:horseshoe_gold", 8, 5, 4, "mobs_horse_horseshoes_gold.png"},
    {"mobs_horse:horseshoe_diamond", 10, 6, 6, "mobs_horse_horseshoes_diamond.png"},
    {"mobs_horse:horseshoe_emerald", 12, 8, 8, "mobs_horse_horseshoes_emerald.png"},
    {"mobs_horse:horseshoe_ruby", 9, 6, 6, "mobs_horse_horseshoes_ruby.png"},
};

inline constexpr HorseArmor horse_armors[] = {
    {"mobs_horse:armor_steel", 75, "mobs_horse_armor_steel.png"},
    {"mobs_horse:armor_gold", 50, "mobs_horse_armor_gold.png"},
    {"mobs_horse:armor_diamond", 30, "mobs_horse_armor_diamond.png"},
    {"mobs_horse:armor_emerald", 20, "mobs_horse_armor_emerald.png"},
    {"mobs_horse:armor_ruby", 40, "mobs_horse_armor_ruby.png"},
    {"mobs_horse:armor_chain", 60, "mobs_horse_armor_chain.png"},
};

inline constexpr std::string_view saddle_item = "mobs:saddle";

/// Null for an item that is no pair of horseshoes; the empty name gives `bare_hooves`.
const Horseshoes* find_horseshoes(std::string_view item);
/// Null for an item that is no horse armour.
const HorseArmor* find_horse_armor(std::string_view item);

/// The saddle, the armours and the horseshoes, with their recipes.
void define_horse_equipment(Game& game, const Translator& S);

}  // namespace terravox
