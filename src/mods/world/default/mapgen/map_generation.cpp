/*
 * Points the names that map generators ask for at this game's nodes, then empties the biome, ore
 * and decoration registries and refills them for the world's generator. The setting "mg_name"
 * picks one of two sets: one with a bedrock floor and decorations of its own, the other with
 * biomes. Both sets share the ores from register_ores.
 */
#include "mods/world/default/mapgen/map_generation.hpp"

#include <string_view>

#include "builtin/game/generation_registry.hpp"
#include "builtin/game/items/item_registry.hpp"

namespace terravox {
namespace {

struct Alias {
  std::string_view name;
  std::string_view target;
};

// Several names may lead to one node: "mapgen_sandstone" and "mapgen_sandstonebrick" both end at
// "default:sandstone". Targets are plain strings, so a misspelt one still compiles.
constexpr Alias aliases[] = {
    // For every generator.
    {"mapgen_stone", "default:stone"},
    {"mapgen_water_source", "default:water_source"},
    {"mapgen_river_water_source", "default:river_water_source"},
    {"mapgen_bedrock", "default:bedrock"},

    // For the terrain and the plants of "v6".
    {"mapgen_lava_source", "default:lava_source"},
    {"mapgen_dirt", "default:dirt"},
    {"mapgen_dirt_with_grass", "default:dirt_with_grass"},
    {"mapgen_sand", "default:sand"},
    {"mapgen_gravel", "default:gravel"},
    {"mapgen_desert_stone", "default:redsandstone"},
    {"mapgen_desert_sand", "default:redsand"},
    {"mapgen_dirt_with_snow", "default:dirt_with_snow"},
    {"mapgen_snowblock", "default:snowblock"},
    {"mapgen_snow", "default:snow"},
    {"mapgen_ice", "default:ice"},
    {"mapgen_sandstone", "default:sandstone"},
    {"mapgen_tree", "default:tree"},
    {"mapgen_leaves", "default:leaves"},
    {"mapgen_apple", "default:apple"},
    {"mapgen_jungletree", "default:jungletree"},
    {"mapgen_jungleleaves", "default:jungleleaves"},
    {"mapgen_junglegrass", "default:junglegrass"},
    {"mapgen_pine_tree", "default:pine_tree"},
    {"mapgen_pine_needles", "default:pine_needles"},

    // For dungeons. The stairs are registered only on the first server step.
    {"mapgen_cobble", "default:cobble"},
    {"mapgen_stair_cobble", "stairs:stair_default_cobble"},
    {"mapgen_mossycobble", "default:mossycobble"},
    {"mapgen_sandstonebrick", "default:sandstone"},
    {"mapgen_stair_sandstonebrick", "stairs:stair_default_sandstone"},

    // An old item name.
    {"default:desert_sand", "default:redsand"},
};

}  // namespace

void define_map_generation(Game& game) {
  for (const Alias& alias : aliases) game.items.define_alias(alias.name, alias.target);

  // The registries must be emptied before the branch below fills them, or the new entries would
  // vanish with the old ones.
  game.generation.clear_biomes();
  game.generation.clear_ores();
  game.generation.clear_decorations();

  if (game.mapgen.map_generator_setting("mg_name") == simple_generator) {
    // Bedrock goes in ahead of the ores. No biome is registered on this path, so the biome
    // registry stays empty when the function returns.
    register_bedrock(game);
    register_ores(game);
    register_mgv6_decorations(game);
  } else {
    register_biomes(game);
    register_ores(game);
    register_decorations(game);
  }
}

}  // namespace terravox
