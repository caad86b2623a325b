/*
 * Defines stone, cobble, obsidian, bedrock, stone bricks and sandstones, all with the stone
 * sounds. Rows of plain cubes go through define_cubes. The stone brick and the sandstones are
 * registered one by one, the first because it can be turned, the others because their top, bottom
 * and sides are composed from a shared rock.
 */
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_catalog.hpp"
#include "mods/world/default/nodes/node_forms.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

using namespace node_forms;

void define_stones(Game& game) {
  const GroupRatings stone{{"cracky", 3}, {"stone", 1}};
  // Digging stone gives cobble, not stone. Cobble carries the stone rating 2 where stone and mossy
  // cobble have 1, so a check of the rating's value can tell them apart.
  const Cube stones[] = {
      {.name = "default:stone", .title = "Stone", .groups = stone, .drop = "default:cobble"},
      {"default:cobble", "Cobblestone", {{"cracky", 3}, {"stone", 2}}, Origin::built},
      {"default:mossycobble", "Mossy Cobblestone", stone, Origin::built},
      {"default:obsidian", "Obsidian", {{"cracky", 1}, {"level", 2}, {"oddly_breakable_by_hand", 3}}},
      // No tool has a time for this rating.
      {.name = "default:bedrock",
       .title = "Bedrock",
       .groups = {{"oddly_breakable_by_hand", 5}, {"speed", -30}, {"not_in_creative_inventory", 1}},
       .drop = ""},
  };
  define_cubes(game, node_sound_stone_defaults(), stones);
}

void define_stone_bricks(Game& game) {
  const Cube brick{.name = "default:stonebrick",
                   .title = "Stone Brick",
                   .groups = {{"cracky", 2}, {"stone", 1}},
                   .origin = Origin::built,
                   .textures = {"default_stone_brick.png"}};
  // define_cubes has no place for param2 settings, so the brick's definition is made first,
  // wrapped and then registered directly.
  game.items.define_node(brick.name, placed_unturned(cube_node(brick, node_sound_stone_defaults())));

  // Textures are passed in because the files put an underscore before the last word: the carved
  // brick's name alone would give "default_stonebrickcarved.png".
  const auto variant = [](std::string_view name, const char* title, const char* texture) {
    return Cube{.name = name, .title = title, .groups = {{"cracky", 3}, {"stone", 1}}, .textures = {texture}};
  };
  const Cube variants[] = {
      variant("default:stonebrickcarved", "Stone Brick Carved", "default_stonebrick_carved.png"),
      variant("default:stonebrickcracked", "Stone Brick Cracked", "default_stonebrick_cracked.png"),
      variant("default:stonebrickmossy", "Mossy Stone Brick", "default_stonebrick_mossy.png"),
  };
  define_cubes(game, node_sound_stone_defaults(), variants);
}

// define_sandstones unpacks these fields by position. Swapping the two ratings here, without doing
// so there, would still compile and exchange them silently.
struct Sandstone {
  std::string_view name;
  const char* title;
  int crumbly;
  int cracky;
  /// The node whose textures it shares, and which of that one's sides it shows.
  std::string_view rock;
  std::string_view side;
};

// The smooth kinds borrow top and bottom from their rough rock: "default:sandstonesmooth" shows
// default_sandstone_top.png, default_sandstone_bottom.png and default_sandstone_smooth.png.
constexpr Sandstone sandstones[] = {
    {"default:sandstone", "Sandstone", 1, 3, "default:sandstone", "_normal"},
    {"default:sandstonesmooth", "Smooth Sandstone", 2, 2, "default:sandstone", "_smooth"},
    {"default:redsandstone", "Red Sandstone", 2, 2, "default:redsandstone", "_normal"},
    {"default:redsandstonesmooth", "Red Sandstone Smooth", 2, 2, "default:redsandstone", "_smooth"},
};

void define_sandstones(Game& game) {
  for (const auto& [name, title, crumbly, cracky, rock, side] : sandstones) {
    NodeTypeDef sandstone{
        .item = {.item_title = title, .group_ratings = {{"crumbly", crumbly}, {"cracky", cracky}}},
        .face_textures = {texture_of(rock, "_top"), texture_of(rock, "_bottom"), texture_of(rock, side)},
        .node_sound_set = node_sound_stone_defaults(),
    };
    game.items.define_node(name, std::move(sandstone));
  }
}

}  // namespace

void define_stone_nodes(Game& game) {
  define_stones(game);
  define_stone_bricks(game);
  define_sandstones(game);
}

}  // namespace terravox
