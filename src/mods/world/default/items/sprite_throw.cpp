/*
 * Launches an item through the general throwing code and then dresses the resulting object as a
 * flat picture. Failure at either early check leaves no sprite and no sound, so callers can use
 * the result to decide whether to take an item. A separate test tells them whether that item is
 * free.
 */
#include "mods/world/default/items/sprite_throw.hpp"

#include "builtin/game/operations.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {

// The position is read once, before the throw, and the sound plays there and not at the flying
// object.
bool throw_sprite(Game& game, std::string_view item_name, PlayerHandle thrower, const ThrownSprite& sprite,
                  ThrowOptions options) {
  const Vec3 position = thrower.obj_position();
  if (!position_usable(position)) return false;

  // The options, with their impact callback, are moved on and must not be read after this.
  const ObjectHandle thrown = throw_item(game, item_name, thrower, std::move(options));
  if (!thrown) return false;

  thrown.obj_apply_properties([&](ObjectProperties& look) {
    look.ent_visual_kind = VisualKind::billboard;
    look.ent_visual_scale = {sprite.scale, sprite.scale};
    look.ent_textures = {sprite.texture};
  });
  game.effects.play_sound({"throwing_sound"}, {.at_position = position, .sound_gain = 0.7, .hear_distance = 10});
  return true;
}

// Both conditions must hold, so creative players on a shared server still pay.
bool uses_items_for_free(Game& game, PlayerHandle user) {
  return game.settings.single_player_game() && game.operations.creative_for(user.player_login_name());
}

}  // namespace terravox
