/*
 * Registers a small set of nodes, tools and one recipe, so that tests can dig, craft, store and
 * pour without the game's own mods. `load_fixture_mod` hands the loader a function that fills the
 * registries of the `Game` it is given. The pieces hang together by item names and group names, so
 * a name changed in one place must change wherever it is used.
 */
#include "tests/support/fixture_mod.hpp"

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

// Rated in "crumbly", the group that the hand digs, so these nodes need no tool.
ItemTypeDef soft_item(std::string title) {
  return {.item_title = std::move(title), .group_ratings = {{"crumbly", 3}}};
}

void construct_chest(Game& game, NodePos pos) {
  const NodeMetadata metadata = game.map.node_metadata_at(pos);
  // The form below shows this list by the name "main" as 8 columns by 1 row, so its size and the
  // form's have to change together.
  metadata.meta_node_inventory().inv_set_list_size("main", 8);

  FormMarkup form;
  form.form_size(8, 6).form_label({0, 0}, "Chest").form_list(loc_this_node, "main", {0, 1, 8, 1});
  metadata.meta_put_text(node_form, form.text());
}

void define_blocks(Game& game) {
  // Stone and cobble are "cracky", which the pick digs and the hand does not. As the pick itself
  // is made of cobble, a test must give a player one or the other to start with.
  game.items.define_node("fixture:stone", {.item = {.item_title = "Stone", .group_ratings = {{"cracky", 3}}},
                                           .dig_yield = "fixture:cobble"});
  game.items.define_node("fixture:cobble", {.item = {.item_title = "Cobble", .group_ratings = {{"cracky", 3}}}});
  game.items.define_node("fixture:dirt", {.item = soft_item("Dirt")});
  game.items.define_node("fixture:glass", {.item = soft_item("Glass"),
                                           .render_style = RenderStyle::glass_shape,
                                           .light_param_mode = LightParamMode::stores_light,
                                           .passes_sunlight = true});
  game.items.define_node(
      "fixture:lamp",
      {.item = soft_item("Lamp"), .light_param_mode = LightParamMode::stores_light, .light_emission = 12});
  game.items.define_node("fixture:chest", {.item = soft_item("Chest"), .handle_construct = construct_chest});
  game.items.define_alias("mapgen_stone", "fixture:stone");
}

// Source and flowing water differ only in `kind` and `style`. Both name the same two forms, which
// is how each finds its counterpart, so these names must match those registered in
// `load_fixture_mod`.
NodeTypeDef water(LiquidKind kind, RenderStyle style) {
  return {
      .item = {.item_title = "Water", .group_ratings = {{"water", 3}, {"liquid", 3}}},
      .render_style = style,
      .light_param_mode = LightParamMode::stores_light,
      .is_solid = false,
      .is_pointable = false,
      .is_diggable = false,
      .is_replaceable = true,
      .drown_damage = 1,
      .liquid_kind = kind,
      .liquid_flowing_form = "fixture:water_flowing",
      .liquid_source_form = "fixture:water_source",
      .liquid_slowness = 1,
      .dig_yield = "",
  };
}

// The times stand for ratings 1, 2 and 3 in turn. The nodes here are rated 3 in their group, so
// the pick and the hand both take 0.5 s.
DigCapabilities digging(std::string group, int uses, double damage) {
  return {.cap_punch_interval = 1,
          .cap_group_digging = {{std::move(group), {.dig_times = {2, 1, 0.5}, .dig_uses = uses}}},
          .cap_damage_groups = {{"fleshy", damage}}};
}

void define_tools(Game& game) {
  game.items.define_tool("fixture:pick", {.item_title = "Pick", .dig_capabilities = digging("cracky", 20, 2)});
  // One row of two, so the cobble must lie side by side.
  game.crafts.define_recipe(ShapedRecipe{"fixture:pick", {{"fixture:cobble", "fixture:cobble"}}});

  game.items.define_craft_item("fixture:hand", {.dig_capabilities = digging("crumbly", 0, 1)});
  // The handler runs when a player joins, long after this function has returned. It keeps a
  // reference to `game`, which must therefore outlive it.
  game.handlers.add_player_join_handler([&game](PlayerHandle player) {
    player.player_inventory_handle().inv_set_slot("hand", 0, game.items.make_item_pile("fixture:hand"));
  });
}

}  // namespace

void load_fixture_mod(ModLoader& mods) {
  mods.load("fixture", [](Game& game) {
    define_blocks(game);
    game.items.define_node("fixture:water_source", water(LiquidKind::source_cell, RenderStyle::liquid_shape));
    game.items.define_node("fixture:water_flowing", water(LiquidKind::flowing_cell, RenderStyle::flowing_liquid_shape));
    define_tools(game);
  });
}

}  // namespace terravox
