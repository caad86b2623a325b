/*
 * Defines the nodes that players build with, from ladders and fences to glass, glowstone and
 * quartz. For ladders and fences, a Material row is combined with default definitions and passed
 * to register_ladder or register_fence, which add the recipe and the common group. The other nodes
 * are either written out in full by a function that returns the definition, or described as a Cube
 * that the node_forms helpers expand. define_building_nodes runs all of it.
 */
#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/fence.hpp"
#include "mods/world/default/nodes/ladder.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_forms.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

using namespace node_forms;

/// What ladders and fences are made of.
struct Material {
  /// As in "default:ladder_<key>" and "default:fence_<key>".
  std::string_view key;
  std::string_view title;
  // The recipe's ingredient. It need not match the key: "jungle_wood" is made from
  // "default:junglewood", and steel from its ingot.
  std::string_view item;
  // Covers the whole ladder or fence. The inventory icon is a separate texture, found from the
  // node's name.
  const char* texture;
  // Rows that leave this out hold no value, and that is copied into the node as it is. Only ice
  // sets it, to blend with what lies behind.
  std::optional<TextureAlphaMode> alpha_mode;
};

constexpr Material woods[] = {
    {"wood", "Apple Wood", "default:wood", "default_wood.png"},
    {"acacia_wood", "Acacia Wood", "default:acacia_wood", "default_acacia_wood.png"},
    {"birch_wood", "Birch Wood", "default:birch_wood", "default_birch_wood.png"},
    {"jungle_wood", "Jungle Wood", "default:junglewood", "default_junglewood.png"},
    {"pine_wood", "Pine Wood", "default:pine_wood", "default_pine_wood.png"},
    {"cherry_blossom_wood", "Cherry Blossom Wood", "default:cherry_blossom_wood", "default_cherry_blossom_wood.png"},
};
// Used for a ladder only; there is no steel fence here.
constexpr Material steel{"steel", "Steel", "default:steel_ingot", "default_ladder_steel_tile.png"};
constexpr Material ice{"ice", "Ice", "default:ice", "default_ice.png", TextureAlphaMode::blend};

// Starts from the shared shape and fills in what depends on the material. The key "ice" gives
// "default:ladder_ice" with the title "Ice Ladder".
void define_ladder(Game& game, const Material& material, const GroupRatings& groups) {
  const std::string name = fmt::format("default:ladder_{}", material.key);
  NodeTypeDef ladder = ladder_defaults();
  // Replaces the item part as a whole, so anything set in it earlier would be lost. The group
  // "ladder" is safe because register_ladder adds it afterwards.
  ladder.item = {.item_title = fmt::format("{} Ladder", material.title),
                 .icon_texture = texture_of(name),
                 .held_texture = texture_of(name),
                 .group_ratings = groups.with({{"attached_node", 1}})};
  ladder.face_textures = {material.texture};
  ladder.texture_alpha_mode = material.alpha_mode;
  // Ladders of steel and ice sound like wood as well, whereas define_fence takes its sounds from
  // the caller.
  ladder.node_sound_set = node_sound_wood_defaults();
  register_ladder(game, name, material.item, std::move(ladder));
}

void define_fence(Game& game, const Material& material, const GroupRatings& groups, NodeSoundSet sounds) {
  const std::string name = fmt::format("default:fence_{}", material.key);
  NodeTypeDef fence = fence_defaults(material.texture);
  // As with ladders, the whole item is replaced here, before register_fence adds the group
  // "fence".
  fence.item = {
      .item_title = fmt::format("{} Fence", material.title), .icon_texture = texture_of(name), .group_ratings = groups};
  fence.texture_alpha_mode = material.alpha_mode;
  fence.node_sound_set = std::move(sounds);
  register_fence(game, name, material.item, std::move(fence));
}

void define_ladders_and_fences(Game& game) {
  const GroupRatings wood_ladder{{"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 2}, {"wood_ladder", 1}};
  for (const Material& wood : woods) define_ladder(game, wood, wood_ladder);
  define_ladder(game, steel, {{"cracky", 1}, {"level", 2}});
  define_ladder(game, ice, {{"cracky", 3}, {"cools_lava", 1}});

  // Wooden fences have a lower rating for digging by hand than wooden ladders, 2 instead of 3. The
  // group "fence_wood" marks the wooden ones among all fences.
  const GroupRatings wood_fence{{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"fence_wood", 1}};
  for (const Material& wood : woods) define_fence(game, wood, wood_fence, node_sound_wood_defaults());
  define_fence(game, ice, {{"cracky", 3}, {"cools_lava", 1}, {"flammable", 2}}, node_sound_glass_defaults());
}

// A panel an eighth of a node thick, flat against the node's -z side, which param2 turns to face
// the player's way. The last two textures belong to its broad z faces, the four before them to the
// narrow edges.
NodeTypeDef grill_node() {
  return {
      .item = {.item_title = "Grill",
               .icon_texture = "default_grill_bar.png",
               .group_ratings = {{"choppy", 2}, {"oddly_breakable_by_hand", 3}}},
      .render_style = RenderStyle::box_shape,
      .face_textures = {"default_grill_side.png", "default_grill_side.png^[transform2",
                        "default_grill_side.png^[transform3", "default_grill_side.png^[transform1",
                        "default_grill_bar.png^[transform46", "default_grill_bar.png^[transform6"},
      .shape_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, 0.5, -0.375}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .node_sound_set = node_sound_metal_defaults(),
  };
}

// The first texture draws the frame and the second the pane's detail. Param2 holds the level of
// liquid shown inside, so it can't store a rotation as well.
NodeTypeDef glass_node() {
  return {
      .item = {.item_title = "Glass", .group_ratings = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}}},
      .render_style = RenderStyle::framed_glass_optional_shape,
      .face_textures = {"default_glass.png", "default_glass_detail.png"},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::glass_liquid_level,
      .is_ground_material = false,
      .dig_yield = "",
      .node_sound_set = node_sound_glass_defaults(),
  };
}

void define_brick(Game& game) {
  const Cube brick{"default:brick", "Brick Block", {{"cracky", 3}}, Origin::built};
  game.items.define_node(brick.name, placed_unturned(cube_node(brick, node_sound_stone_defaults())));
}

// Drops one entry at most, trying them in order, each with one chance in its number. Six dusts
// come up in 3 of 15 digs, and four, three and two dusts in 4 of 15 each, 3.6 on average. The last
// entry has no number and is certain, so it must stay last: anything after it would never drop.
NodeTypeDef glowstone_node() {
  return {
      .item = {.item_title = "Glowstone", .group_ratings = {{"cracky", 3}}},
      .face_textures = {"default_glowstone.png"},
      .light_param_mode = LightParamMode::stores_light,
      .light_emission = LIGHT_LEVEL_MAX - 3,
      .dig_yield = at_most(1, {{"default:glowstone_dust 6", 5},
                               {"default:glowstone_dust 4", 3},
                               {"default:glowstone_dust 3", 2},
                               {"default:glowstone_dust 2"}}),
  };
}

// The small box is a core seen through the blended outer one. The group of -100 percent cancels
// fall damage, and "bouncy" throws a player back with 75 percent of the speed.
NodeTypeDef slime_block_node() {
  return {
      .item = {.item_title = "Slime Block",
               .group_ratings = {{"oddly_breakable_by_hand", 3}, {"fall_damage_add_percent", -100}, {"bouncy", 75}}},
      .render_style = RenderStyle::box_shape,
      .face_textures = {"default_slimeblock.png"},
      .texture_alpha_mode = TextureAlphaMode::blend,
      .shape_boxes = NodeBoxes::fixed({Box::cube(0.25), Box::cube(0.5)}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
  };
}

void define_quartz(Game& game) {
  // Builds the cubes that have a different texture for top, bottom and sides. The bottom's suffix
  // is an argument because the chiseled block and the pillar show their top texture at both ends.
  const auto worked = [](std::string_view name, const char* title, std::string_view bottom) {
    return Cube{.name = name,
                .title = title,
                .groups = {{"snappy", 1}, {"quartz", 2}, {"cracky", 1}},
                .textures = {texture_of(name, "_top"), texture_of(name, bottom), texture_of(name, "_side")}};
  };
  const Cube cubes[] = {
      {"default:quartz_ore", "Quartz Ore", {{"cracky", 3}, {"quartz", 1}}},
      worked("default:quartz_block", "Quartz Block", "_bottom"),
      worked("default:quartz_chiseled", "Chiseled Quartz", "_top"),
  };
  define_cubes(game, node_sound_stone_defaults(), cubes);

  // Kept out of the array because it is placed along the face that was clicked, while define_cubes
  // treats its cubes alike.
  const Cube pillar = worked("default:quartz_pillar", "Quartz Pillar", "_top");
  game.items.define_node(pillar.name, placed_on_face(cube_node(pillar, node_sound_stone_defaults())));
}

}  // namespace

void define_building_nodes(Game& game) {
  define_ladders_and_fences(game);
  game.items.define_node("default:grill_bar", grill_node());
  game.items.define_node("default:glass", glass_node());
  define_brick(game);
  game.items.define_node("default:glowstone", glowstone_node());
  game.items.define_node("default:slimeblock", slime_block_node());
  define_quartz(game);
}

}  // namespace terravox
