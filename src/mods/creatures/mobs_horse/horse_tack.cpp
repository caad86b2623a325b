/*
 * Turns the tack stored with a horse into its looks, its protection and its riding figures.
 * `update_horse` finds the horseshoes once and hands them to the steps that need them. Nothing
 * here watches the tack, so a change takes effect when `update_horse` is called after it.
 */
#include "mods/creatures/mobs_horse/horse_tack.hpp"

#include <fmt/format.h>

#include "mods/creatures/mobs_horse/horse_equipment.hpp"
#include "mods/mobs/mobs/life_cycle.hpp"

namespace terravox {
namespace {

constexpr std::string_view blank_texture = "blank.png";
constexpr std::string_view saddle_texture = "mobs_horse_saddle.png";
constexpr std::string_view bridle_rope_texture = "mobs_horse_saddle_ride.png";
constexpr std::string_view post_texture = "mobs_horse_post.png^[combine:64x64:0,0=default_wood.png";

// A horse without shoes looks up the empty name, which finds `bare_hooves`; a stored name that is
// no longer known ends there too, so the result is always usable.
const Horseshoes& worn_horseshoes(const HorseTack& tack) {
  const Horseshoes* shoes = find_horseshoes(tack.shoed.value_or(""));
  return shoes ? *shoes : bare_hooves;
}

const HorseArmor* worn_armor(const HorseTack& tack) {
  return tack.armor_item ? find_horse_armor(*tack.armor_item) : nullptr;
}

std::string body_layer(const Mob& horse, const Horseshoes& shoes) {
  const std::string body = horse.base.textures.empty() ? std::string(blank_texture) : horse.base.textures.front();
  return shoes.overlay.empty() ? body : fmt::format("{}^{}", body, shoes.overlay);
}

std::string saddle_layer(const HorseTack& tack, bool is_mounting) {
  if (!tack.saddle) return std::string(blank_texture);
  return is_mounting ? fmt::format("{}^{}", saddle_texture, bridle_rope_texture) : std::string(saddle_texture);
}

void show_tack(Mob& horse, const HorseTack& tack, const Horseshoes& shoes, bool is_mounting) {
  const HorseArmor* armor = worn_armor(tack);
  // The order is body, armour, saddle, post. A missing piece is a blank texture instead of being
  // left out, which would shift the layers after it.
  TextureSet layers{
      body_layer(horse, shoes),
      std::string(armor ? armor->overlay : blank_texture),
      saddle_layer(tack, is_mounting),
      std::string(tack.post ? post_texture : blank_texture),
  };
  horse.object().obj_apply_properties([&](ObjectProperties& properties) { properties.ent_textures = layers; });
}

void put_on_armor(Mob& horse, const HorseTack& tack) {
  if (const HorseArmor* armor = worn_armor(tack)) {
    horse.own.armor = static_cast<double>(armor->level);
  } else {
    // Clears the horse's own value, so that armour taken off stops protecting. `wear_overrides`
    // follows in both cases, once the value is settled.
    horse.own.armor.reset();
  }
  wear_overrides(horse);
}

void put_on_horseshoes(Mob& horse, const Horseshoes& shoes) {
  MobRiding& riding = horse.riding;
  riding.max_speed_forward = shoes.max_speed_forward;
  riding.max_speed_reverse = shoes.max_speed_reverse;
  // One below the top speed: steel shoes with 7 give 6, bare hooves with 6 give 5.
  riding.accel = shoes.max_speed_forward - 1;
  horse.own.jump_height = shoes.jump_height;
}

}  // namespace

void update_horse(Mob& horse, bool is_mounting) {
  const HorseTack& tack = tack_of(horse);
  const Horseshoes& shoes = worn_horseshoes(tack);
  show_tack(horse, tack, shoes, is_mounting);
  put_on_armor(horse, tack);
  put_on_horseshoes(horse, shoes);
}

}  // namespace terravox
