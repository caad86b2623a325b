/*
 * Lets players under the autodig effect dig what is in front of them at a steady pace. The effect
 * only adds and removes names in moles_; step_moles, run on every tick, goes through those names
 * and calls moledig for each.
 */
#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/operations.hpp"
#include "mods/player/pep/pep.hpp"
#include "mods/player/playereffects/player_effect.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/players.hpp"

namespace terravox {
namespace {

constexpr double stroke_interval = 0.5;

/// What the player holds does not matter: whatever can be dug at all goes.
void dig_like_a_mole(Game& game, NodePos pos, PlayerHandle mole) {
  if (is_protected_from(game, pos, mole)) return;

  const Node node = game.map.read_node(pos);
  const NodeTypeDef* definition = node.definition();
  if (!definition || !definition->is_solid || !definition->is_diggable) return;
  // The node type's own veto, asked only when it has one.
  if (definition->check_can_dig && !definition->check_can_dig(game, pos, mole)) return;

  game.operations.dig_node_default(pos, node, mole);
  // The definition was looked up before the dig, so the sound is that of the node that was there.
  if (const auto& sound = definition->node_sound_set.dug_sound) {
    game.effects.play_sound(*sound, {.at_position = pos.center()});
  }
}

}  // namespace

PlayerEffectType Pep::autodig_effect() {
  const auto apply = [this](PlayerHandle player) {
    moles_.insert(player.player_login_name());
    return EffectStart{};
  };
  // Goes by the name stored in the effect and leaves the player handle unused.
  const auto cancel = [this](const ActivePlayerEffect& effect, PlayerHandle) { moles_.erase(effect.playername); };
  return {.apply = apply, .cancel = cancel};
}

void Pep::step_moles(double seconds) {
  seconds_since_moledig_ += seconds;
  if (seconds_since_moledig_ <= stroke_interval) return;

  // The excess is dropped, so there is at most one stroke per tick. With ticks of 0.3 seconds the
  // sum reaches 0.6, and strokes come every 0.6 seconds.
  seconds_since_moledig_ = 0;
  // A copy, because a dig may end someone's effect.
  for (const std::string& name : NameSet(moles_)) {
    // Skips a player whose effect ended during an earlier dig of this stroke.
    if (moles_.contains(name)) moledig(name);
  }
}

void Pep::moledig(std::string_view playername) {
  const PlayerHandle mole = game_.players.find_online_player(playername);
  if (!mole) return;

  // Only the yaw counts, so looking up or down changes nothing.
  const NodePos ahead = nearest_node(vector::round(mole.obj_position()) + direction_from_yaw(mole.player_look_yaw()));
  dig_like_a_mole(game_, ahead, mole);
  dig_like_a_mole(game_, ahead.above(), mole);
}

}  // namespace terravox
