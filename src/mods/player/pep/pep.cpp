/*
 * Builds the effect types behind the potions, each as a pair of callbacks: apply changes the
 * player, and cancel undoes it. The callbacks keep a pointer to this object, so it must outlive
 * the effects that use them. State that cancel or other code needs later is held here: overlay ids
 * by player, and the names of invisible and digging players.
 */
#include "mods/player/pep/pep.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "builtin/game/handlers.hpp"
#include "mods/player/pep/player_physics.hpp"
#include "mods/player/playereffects/player_effect.hpp"
#include "platform/server/clock.hpp"

namespace terravox {
namespace {

constexpr double night_vision_daylight = 0.6;
/// A negative scale is a percentage of the screen.
constexpr Vec2 whole_screen{-100, -100};

void set_movement_factor(PlayerHandle player, const MovementFactorKind& kind, double factor) {
  MovementFactorChange change;
  // Sets just the one member; the other factors stay empty in the change.
  change.*kind.member = factor;
  player.player_set_movement_factors(change);
}

HudId show_dark_overlay(PlayerHandle player) {
  return player.player_hud_show(
      {.hud_kind = HudKind::picture, .hud_anchor = {0.5, 0.5}, .hud_scale = whole_screen, .hud_text = "pep_dark.png"});
}

void set_visible(PlayerHandle player, bool visible) {
  player.obj_apply_properties([&](ObjectProperties& body) { body.ent_visual_scale = visible ? Vec2{1, 1} : Vec2{}; });
  // The tag is read, altered and written back, so that only its alpha changes.
  NameTag tag = player.obj_name_tag();
  tag.tag_color.alpha = visible ? 255 : 0;
  player.obj_set_name_tag(std::move(tag));
}

}  // namespace

Pep::Pep(Game& game, PlayerEffects& effects, PlayerPhysics* playerphysics)
    : game_(game), effects_(effects), playerphysics_(playerphysics) {
  define_potions();
  game.handlers.add_tick_callback([this](double seconds) { step_moles(seconds); });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { dark_overlays_.forget(player); });
}

PlayerEffectType Pep::movement_effect(const MovementFactorKind& kind, double factor) const {
  // The source depends on the kind alone, for example "pep:speed", so apply and cancel name the
  // same entry whatever the factor was.
  const std::string source = fmt::format("pep:{}", kind.name);
  const auto apply = [this, kind, source, factor](PlayerHandle player) {
    if (playerphysics_) {
      playerphysics_->add_physics_factor(player, kind.name, source, factor);
    } else {
      set_movement_factor(player, kind, factor);
    }
    return EffectStart{};
  };
  const auto cancel = [this, kind, source](const ActivePlayerEffect&, PlayerHandle player) {
    if (playerphysics_) {
      playerphysics_->remove_physics_factor(player, kind.name, source);
    } else {
      // Without playerphysics no earlier value is remembered, so the factor goes to 1 whatever it
      // was before the potion.
      set_movement_factor(player, kind, 1);
    }
  };
  return {.apply = apply, .cancel = cancel};
}

PlayerEffectType Pep::night_vision_effect() {
  const auto apply = [this](PlayerHandle player) {
    // Worked out once, when the effect is applied, and not adjusted as time passes. A day fraction
    // of 0.25 gives 0.85, and anything from 0.4 up is capped at 1.
    player.player_force_daylight(std::min(game_.clock.day_fraction() + night_vision_daylight, 1.0));
    // Applying the effect again keeps the first overlay. A second one would overwrite the stored
    // id, and the first could no longer be removed.
    if (!dark_overlays_.find(player)) dark_overlays_.of(player) = show_dark_overlay(player);
    return EffectStart{};
  };
  const auto cancel = [this](const ActivePlayerEffect&, PlayerHandle player) {
    // An empty value lifts the forced daylight.
    player.player_force_daylight(std::nullopt);
    if (const HudId* overlay = dark_overlays_.find(player)) player.player_hud_remove(*overlay);
    // Forgetting the id lets the next apply show a new overlay.
    dark_overlays_.forget(player);
  };
  return {.apply = apply, .cancel = cancel};
}

PlayerEffectType Pep::invisibility_effect() {
  const auto apply = [this](PlayerHandle player) {
    set_visible(player, false);
    // The name is what is_invisible looks up; the changed look alone would not hide the player
    // from creatures.
    invisibility_.insert(player.player_login_name());
    return EffectStart{};
  };
  const auto cancel = [this](const ActivePlayerEffect& effect, PlayerHandle player) {
    set_visible(player, true);
    invisibility_.erase(effect.playername);
  };
  // Unlike the other effects here, this one states that death does not end it.
  return {.apply = apply, .cancel = cancel, .cancel_on_death = false};
}

}  // namespace terravox
