/*
 * Registers the TNT block, its recipe, its primed entity and the periodic check for fire and lava.
 * Each way of lighting the block, by circuit, by hand or by heat, ends in activate_tnt, which
 * makes the entity by the shared name tnt_name. So the block and the entity must both be
 * registered under that name.
 */
#include "mods/mechanisms/tnt/tnt.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "mods/mechanisms/tnt/primed_tnt.hpp"
#include "mods/mechanisms/tnt/priming.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "mods/protocols/ignition.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/players/player_handle.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

/// A flame or lava beside TNT primes it within this many seconds.
constexpr double ignition_interval = 3;

void ignite_by_power(Game& game, NodePos pos, Node /*node*/, const CircuitRule& /*from*/) {
  activate_tnt(game, pos);
}

// A cell protected from the igniter keeps its block. An igniter that is no player is checked under
// an empty name.
void ignite_by_hand(Game& game, NodePos pos, ObjectHandle igniter) {
  const PlayerHandle player = igniter.as_player();
  const std::string name = player ? player.player_login_name() : std::string();
  if (!game.operations.position_protected(pos, name)) activate_tnt(game, pos);
}

NodeTypeDef tnt_block() {
  NodeTypeDef block{
      .item = {.item_title = "TNT", .group_ratings = {{"choppy", 1}, {"crystal", 1}, {"falling_node", 1}}},
      .face_textures = {"default_tnt_top.png", "default_tnt_bottom.png", "default_tnt_side.png"},
  };
  block.item.extensions.set(CircuitSpec{.effector = Effector{.action_on = ignite_by_power}});
  block.item.extensions.set(Ignition{.on_ignite = ignite_by_hand});
  return block;
}

ObjectProperties primed_body() {
  constexpr char side[] = "default_tnt_side.png";
  // The cube takes one texture for each of its six faces, so the side stands four times.
  return {
      .ent_collides_with_nodes = true,
      .ent_visual_kind = VisualKind::textured_cube,
      .ent_textures = {"default_tnt_top.png", "default_tnt_bottom.png", side, side, side, side},
  };
}

void define_tnt_recipe(Game& game) {
  constexpr char powder[] = "default:gunpowder";
  constexpr char sand[] = "group:sand";
  // Five parts of powder lie in the corners and the centre, four parts of sand between them.
  game.crafts.define_recipe(
      ShapedRecipe{tnt_name, {{powder, sand, powder}, {sand, powder, sand}, {powder, sand, powder}}});
}

/// Without the setting, blasts change the map only in a game of one's own.
bool blasts_remove_nodes(const Game& game) {
  // A set value wins either way: with enable_tnt off, even a single-player game keeps its nodes.
  return game.settings.setting_flag("enable_tnt").value_or(game.settings.single_player_game());
}

}  // namespace

void define_tnt(Game& game) {
  game.items.define_node(tnt_name, tnt_block());
  define_tnt_recipe(game);

  // Read once and copied into make_entity, so a later change of the setting does not reach TNT
  // primed afterwards.
  const bool removes_nodes = blasts_remove_nodes(game);
  define_entity(game, tnt_name,
                {.initial_object_properties = primed_body(), .make_entity = [removes_nodes](Game& owner) {
                   return std::make_unique<PrimedTnt>(owner, removes_nodes);
                 }});

  define_periodic_node_action(
      game, {.action_label = "TNT ignition",
             .match_nodes = {tnt_name},
             .required_neighbors = {"group:fire", "group:lava"},
             .run_interval = ignition_interval,
             .run_chance = 1,
             .catch_up_missed = false,
             .counts_objects = false,
             .periodic_action_fn = [](Game& owner, const ActionSite& site) { activate_tnt(owner, site.pos); }});
}

}  // namespace terravox
