/*
 * Defines the loose ground of the base world, along with snow and ice. Plain cubes are rows that
 * go through define_cube or define_cubes, one sound set to a call; covered dirt, snow and ice have
 * fields that a row cannot express and are built as full definitions. Snow also acts on the map:
 * when a layer or a block is constructed, its handler looks at the node below and turns bare or
 * grassy dirt into dirt with snow.
 */
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_forms.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

using namespace node_forms;

// What tells one covered dirt from another; define_dirts supplies the rest. A row that ends before
// cover_groups, as both grassy ones do, adds no ratings.
struct CoveredDirt {
  std::string_view name;
  const char* title;
  /// Its textures are named for this.
  std::string_view cover;
  SoundSpec step_sound;
  GroupRatings cover_groups;
};

void define_dirts(Game& game) {
  const GroupRatings soil{{"crumbly", 3}, {"soil", 1}};
  // The bone has to come first. One dig in 30 yields it and uses up the single item; the others go
  // on to the dirt, which always comes up. With the dirt in front, no bone would ever drop.
  const YieldTable dirt_or_bone = at_most(1, {{"default:bone", 30}, {"default:dirt"}});
  define_cube(game, node_sound_dirt_defaults(), {"default:dirt", "Dirt", soil, Origin::natural, dirt_or_bone});

  const CoveredDirt covered_dirts[] = {
      {"default:dirt_with_grass", "Dirt with Grass", "default:grass", {"default_grass_footstep", 0.25}},
      {"default:dirt_with_dry_grass", "Dirt with Dry Grass", "default:dry_grass", {"default_grass_footstep", 0.4}},
      {"default:dirt_with_snow", "Dirt with Snow", "default:snow", {"default_snow_footstep", 0.4}, {{"snowy", 1}}},
  };
  const GroupRatings covered_soil = soil.with({{"spreading_dirt_type", 1}});
  for (const CoveredDirt& dirt : covered_dirts) {
    // For "default:grass" the faces are default_grass.png on top, default_dirt.png below and
    // default_grass_side.png around. The name serves only for textures here; the grass plant
    // itself shows default_tallgrass.png. The step sound is set beforehand, so the dirt defaults
    // add only the dug and placed sounds.
    NodeTypeDef node{
        .item = {.item_title = dirt.title, .group_ratings = covered_soil.with(dirt.cover_groups)},
        .face_textures = {texture_of(dirt.cover), "default_dirt.png", texture_of(dirt.cover, "_side")},
        .dig_yield = "default:dirt",
        .node_sound_set = node_sound_dirt_defaults({.step_sound = dirt.step_sound}),
    };
    game.items.define_node(dirt.name, std::move(node));
  }
}

void define_sands(Game& game) {
  // One set of ratings for both sands. Red sand lists its texture because its name would give
  // "default_redsand.png", without the second underscore.
  const GroupRatings sand{{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}};
  const Cube sands[] = {
      {"default:sand", "Sand", sand},
      {.name = "default:redsand", .title = "Red Sand", .groups = sand, .textures = {"default_red_sand.png"}},
  };
  define_cubes(game, node_sound_sand_defaults(), sands);
}

void define_gravels(Game& game) {
  const Translator& translate = game.tongulib.translator_for("default");
  const GroupRatings gravel{{"crumbly", 2}, {"falling_node", 1}};
  // Gravel yields flint in one dig out of eight and itself in the rest, again with the rarer item
  // in front.
  const Cube gravels[] = {
      {"default:gravel", "Gravel", gravel, Origin::natural, at_most(1, {{"default:flint", 8}, {"default:gravel"}})},
      {"default:marble", translate("Marble"), gravel, Origin::natural, "default:marble"},
      {"default:granite", translate("Granite"), gravel, Origin::natural, "default:granite"},
  };
  define_cubes(game, node_sound_gravel_defaults(), gravels);
}

// Three separate calls, since hardened clay sounds like stone and the other two like dirt. The
// count in "default:clay_lump 4" is part of the item string.
void define_clays(Game& game) {
  const Cube clay{"default:clay", "Clay", {{"crumbly", 3}}, Origin::natural, "default:clay_lump 4"};
  const Cube hardened{"default:hardened_clay", "Hardened Clay", {{"cracky", 3}, {"hardened_clay", 1}}, Origin::built};
  const Cube cement{"default:cement", "Cement", {{"crumbly", 3}, {"falling_node", 1}}, Origin::built};
  define_cube(game, node_sound_dirt_defaults(), clay);
  define_cube(game, node_sound_stone_defaults(), hardened);
  define_cube(game, node_sound_dirt_defaults(), cement);
}

// Dirt that already has snow is not in the list, so more snow on top does not write it again. Any
// other ground, such as sand or stone, stays as it is.
bool takes_snow_cover(Node ground) {
  return ground.is("default:dirt") || ground.is("default:dirt_with_grass") || ground.is("default:dirt_with_dry_grass");
}

/// A mere layer leaves the ground its metadata.
void cover_ground_under_layer(Game& game, NodePos pos) {
  if (takes_snow_cover(game.map.read_node(pos.below()))) game.map.exchange_node(pos.below(), "default:dirt_with_snow");
}

// The same test as for a layer, but the ground is written anew instead of exchanged.
void cover_ground_under_block(Game& game, NodePos pos) {
  if (takes_snow_cover(game.map.read_node(pos.below()))) game.map.write_node(pos.below(), "default:dirt_with_snow");
}

// A sheet a tenth of a node high that can be walked through, built over and flooded. It yields one
// snowball, where the full block yields four.
NodeTypeDef snow_layer_node() {
  return {
      .item = {.item_title = "Snow",
               .max_pile_size = 16,
               .group_ratings = {{"crumbly", 3},
                                 {"falling_node", 1},
                                 {"snowy", 1},
                                 {"speed", -30},
                                 {"not_in_creative_inventory", 1}}},
      .render_style = RenderStyle::box_shape,
      .face_textures = {"default_snow.png"},
      .shape_boxes = upright_box(0.5, -0.5, -0.4),
      .light_param_mode = LightParamMode::stores_light,
      .is_solid = false,
      .is_replaceable = true,
      .is_floodable = true,
      .dig_yield = "default:snowball",
      .node_sound_set = node_sound_snow_defaults(),
      .handle_construct = cover_ground_under_layer,
  };
}

NodeTypeDef snow_block_node() {
  return {
      .item = {.item_title = "Snow Block", .group_ratings = {{"crumbly", 3}, {"cools_lava", 1}, {"speed", -30}}},
      .face_textures = {"default_snow.png"},
      .dig_yield = "default:snowball 4",
      .node_sound_set = node_sound_snow_defaults(),
      .handle_construct = cover_ground_under_block,
  };
}

// Ice is no plain cube, as it needs the glass shape and blended alpha, so it translates the origin
// into is_ground_material itself, just as cube_node does. Ordinary ice is passed as built and
// packed ice as natural.
NodeTypeDef ice_node(const char* title, const char* texture, Origin origin) {
  return {
      .item = {.item_title = title, .group_ratings = {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}}},
      .render_style = RenderStyle::glass_shape,
      .face_textures = {texture},
      .texture_alpha_mode = TextureAlphaMode::blend,
      .light_param_mode = LightParamMode::stores_light,
      .is_ground_material = origin == Origin::natural,
      .node_sound_set = node_sound_glass_defaults(),
  };
}

}  // namespace

// The families refer to each other by name alone: the snow handlers look for the dirt names and
// write "default:dirt_with_snow". Renaming a node here means changing those strings too.
void define_soil_nodes(Game& game) {
  define_dirts(game);
  define_sands(game);
  define_gravels(game);
  define_clays(game);
  game.items.define_node("default:snow", snow_layer_node());
  game.items.define_node("default:snowblock", snow_block_node());
  game.items.define_node("default:ice", ice_node("Ice", "default_ice.png", Origin::built));
  game.items.define_node("default:packedice", ice_node("Packed Ice", "default_ice_packed.png", Origin::natural));
}

}  // namespace terravox
