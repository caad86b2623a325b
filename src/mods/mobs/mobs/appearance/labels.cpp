/*
 * Shows a mob's name, health or owner through its object's properties. While health is shown,
 * nametag2 holds the real name, and its presence marks that state until restore_name moves the
 * name back.
 */
#include "mods/mobs/mobs/appearance/labels.hpp"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "mods/mobs/mobs/mobs.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr Color green{0x00, 0xff, 0x00};
constexpr Color yellow{0xff, 0xff, 0x00};
constexpr Color orange{0xff, 0x66, 0x00};
constexpr Color red{0xff, 0x00, 0x00};

// With hp_max 10, health up to 2 is red, up to 5 orange, up to 7 yellow, and above that green.
Color health_color(double health, double hp_max) {
  const double quarter = hp_max / 4;
  if (health <= std::floor(quarter)) return red;
  if (health <= std::floor(quarter * 2)) return orange;
  if (health <= std::floor(quarter * 3)) return yellow;
  return green;
}

}  // namespace

void update_tag(Mob& mob) {
  mob.object().obj_apply_properties([&](ObjectProperties& properties) {
    // Without a nametag the object keeps its old text and only the colour changes.
    if (mob.nametag) properties.ent_name_tag = *mob.nametag;
    properties.ent_name_tag_color = health_color(mob.health, mob.type.hp_max);
  });
}

void put_name_aside(Mob& mob) {
  // A second call must not save the health text over the real name. A missing name is kept as
  // empty text, so that restoring it clears the tag.
  if (!mob.nametag2) mob.nametag2 = mob.nametag.value_or("");
}

void show_health(Mob& mob) {
  put_name_aside(mob);
  mob.nametag =
      fmt::format("{} {} / {}", mob.mobs.S("Health:"), number_to_text(mob.health), number_to_text(mob.type.hp_max));
  update_tag(mob);
}

void restore_name(Mob& mob) {
  if (!mob.nametag2) return;

  mob.nametag = std::exchange(mob.nametag2, std::nullopt);
  update_tag(mob);
}

void give_to_owner(Mob& mob, std::string_view owner) {
  mob.tamed = true;
  mob.own.owner = owner;
  mob.infotext = mob.mobs.S("Owned by @1", mob.owner());
  mob.object().obj_apply_properties([&](ObjectProperties& properties) { properties.ent_hover_text = mob.infotext; });
}

}  // namespace terravox
