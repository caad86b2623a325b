/*
 * Defines each liquid as a pair of nodes, a source and a flowing form, that name each other. A
 * function per liquid returns its traits in a Liquid; liquid_node adds what all liquids have in
 * common, and define_liquid makes the pair from two copies of that. Sources also get liquid_place
 * as their handler for placing by hand.
 */
#include <fmt/format.h>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_forms.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

using namespace node_forms;

/// Among other players, only an operator may put down a source by hand.
PileResult liquid_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  // Without a node there is nowhere to place, so the pile goes back unchanged.
  if (!aim.is_node()) return pile;
  // The pointed node gets the first say, even for players who may not place liquids.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  // In a single-player game the first test already decides, and no privilege is looked up.
  const bool may_place =
      game.settings.single_player_game() || game.accounts.player_has_privileges(placer.player_login_name(), "server");
  // The sound depends on the result, so a refused placement is silent.
  if (may_place && game.operations.place_item_default(pile, placer, aim, std::nullopt)) {
    game.effects.play_sound({"default_place_node_hard"}, {.at_position = aim.aim_place_pos.center()});
  }
  return pile;
}

struct Liquid {
  /// Its nodes and textures are named for this.
  std::string_view name;
  double source_loop_seconds;
  double flowing_loop_seconds;
  /// What its source and its flowing node have in common.
  NodeTypeDef traits;
};

// Poured water and river water start from this, so a change here reaches them unless they override
// it.
Liquid water() {
  NodeTypeDef traits{
      .item = {.group_ratings = {{"water", 3}, {"liquid", 3}, {"cools_lava", 1}}},
      .face_alpha = 160,
      .inside_tint = {.red = 30, .green = 60, .blue = 90, .alpha = 90},
      .wave_mode = 3,
      .liquid_slowness = 1,
      .node_sound_set = node_sound_water_defaults(),
  };
  return {.name = "default:water", .source_loop_seconds = 2, .flowing_loop_seconds = 0.8, .traits = std::move(traits)};
}

/// What a bucket puts down among other players: it cannot flood the land.
Liquid poured_water() {
  // The name stays "default:water", so poured water shares its textures and needs a variant when
  // it is defined, or its nodes would clash with those of plain water.
  Liquid poured = water();
  poured.traits.liquid_spread = 3;
  poured.traits.liquid_regenerates = false;
  return poured;
}

// A new name gives river water its own nodes and textures. It spreads 2 nodes, doesn't wave, and
// forms no new sources, so it stays in its bed.
Liquid river_water() {
  Liquid river = water();
  river.name = "default:river_water";
  river.traits.inside_tint.green = 76;
  river.traits.wave_mode = 0;
  river.traits.liquid_spread = 2;
  river.traits.liquid_regenerates = false;
  return river;
}

// Thicker than water, with a slowness of 7 instead of 1. It glows one level below the maximum and
// hurts on contact.
Liquid lava() {
  NodeTypeDef traits{
      .item = {.group_ratings = {{"lava", 3}, {"liquid", 2}, {"igniter", 1}}},
      .inside_tint = {.red = 255, .green = 64, .blue = 0, .alpha = 180},
      .light_emission = LIGHT_LEVEL_MAX - 1,
      .contact_damage = 4,
      .liquid_slowness = 7,
      .liquid_regenerates = false,
  };
  return {.name = "default:lava", .source_loop_seconds = 3, .flowing_loop_seconds = 3.3, .traits = std::move(traits)};
}

/// The surface as seen from both sides, then from the front only.
std::vector<Tile> animated_tiles(const std::string& texture, double loop_seconds) {
  const TileAnimation animation{.frame_width = 32, .frame_height = 32, .loop_seconds = loop_seconds};
  return {{texture, {.tile_animation = animation, .cull_back_faces = false}},
          {texture, {.tile_animation = animation, .cull_back_faces = true}}};
}

// The variant goes at the end of both names: "default:water" with "_poured" gives
// "default:water_source_poured" and "default:water_flowing_poured". Both forms need both names, so
// they are set before the pair is split.
NodeTypeDef liquid_node(const Liquid& liquid, std::string_view variant) {
  NodeTypeDef node = liquid.traits;
  node.item.group_ratings.set("not_in_creative_inventory", 1);
  node.light_param_mode = LightParamMode::stores_light;
  node.is_solid = false;
  node.is_pointable = false;
  node.is_diggable = false;
  // Together with not being pointable, this lets players aim through the liquid and build into it.
  node.is_replaceable = true;
  node.is_ground_material = false;
  node.drown_damage = 1;
  node.liquid_flowing_form = fmt::format("{}_flowing{}", liquid.name, variant);
  node.liquid_source_form = fmt::format("{}_source{}", liquid.name, variant);
  node.dig_yield = "";
  return node;
}

void define_liquid(Game& game, const Liquid& liquid, std::string_view variant = {},
                   const GroupRatings& source_groups = {}) {
  const NodeTypeDef common = liquid_node(liquid, variant);

  NodeTypeDef source = common;
  // Only the source gets these groups; the flowing form keeps the common ones.
  source.item.group_ratings = common.item.group_ratings.with(source_groups);
  source.item.placement_prediction = "";
  source.item.handle_place = liquid_place;
  source.render_style = RenderStyle::liquid_shape;
  source.face_textures = animated_tiles(texture_of(liquid.name, "_source_animated"), liquid.source_loop_seconds);
  source.liquid_kind = LiquidKind::source_cell;
  // The name is read from common because source is given away in the same call.
  game.items.define_node(common.liquid_source_form, std::move(source));

  // A fresh copy of common, so the source's placing handler doesn't carry over to the flowing
  // form.
  NodeTypeDef flowing = common;
  flowing.render_style = RenderStyle::flowing_liquid_shape;
  flowing.face_textures = {texture_of(liquid.name)};
  flowing.extra_face_textures =
      animated_tiles(texture_of(liquid.name, "_flowing_animated"), liquid.flowing_loop_seconds);
  flowing.param2_mode = Param2Mode::liquid_flow_level;
  flowing.liquid_kind = LiquidKind::flowing_cell;
  game.items.define_node(common.liquid_flowing_form, std::move(flowing));
}

}  // namespace

void define_liquid_nodes(Game& game) {
  define_liquid(game, water());
  // Only the source falls, so poured water drops until something holds it up.
  define_liquid(game, poured_water(), "_poured", {{"falling_node", 1}});
  define_liquid(game, river_water());
  // Behaves just like the river water above, but has node names of its own.
  define_liquid(game, river_water(), "_poured");
  define_liquid(game, lava());
}

}  // namespace terravox
