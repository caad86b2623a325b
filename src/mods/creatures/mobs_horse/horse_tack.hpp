#pragma once

#include <optional>
#include <string>

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// What a horse wears and whether it is tied, stored with the horse. The steering mode is the framework's
/// `riding.alt_turn`.
struct HorseTack {
  bool saddle = false;
  /// A horse armour's item name.
  std::optional<std::string> armor_item;
  /// A pair of horseshoes' item name.
  std::optional<std::string> shoed;
  /// Tied to a post.
  bool post = false;
  /// The heading that a tied horse keeps.
  std::optional<double> post_yaw;
  /// The health that the tag shows since the rider got on.
  std::optional<double> health2;

  static void saved_fields(auto field) {
    field("saddle", &HorseTack::saddle);
    field("armor_item", &HorseTack::armor_item);
    field("shoed", &HorseTack::shoed);
    field("post", &HorseTack::post);
    field("post_yaw", &HorseTack::post_yaw);
    field("health2", &HorseTack::health2);
  }
};

inline HorseTack& tack_of(Mob& horse) {
  return horse.extension<HorseTack>();
}

/// Shows what the horse wears, and gives it the protection of its armour and the riding figures of its horseshoes.
/// The bridle's rope shows while `is_mounting`.
void update_horse(Mob& horse, bool is_mounting);

}  // namespace terravox
