#include "mods/building/walls/walls.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/walls/joining_walls.hpp"
#include "mods/building/walls/mask_walls.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

struct JoiningWallRow {
  const char* name;
  const char* title;
  const char* texture;
  const char* material;
  bool hidden;
};

// The cobblestone ones are hidden because the "wallet:" walls of the same stone stand in their place.
constexpr JoiningWallRow joining_walls[] = {
    {"walls:cobble", "Cobblestone Wall", "default_cobble.png", "default:cobble", true},
    {"walls:mossycobble", "Mossy Cobblestone Wall", "default_mossycobble.png", "default:mossycobble", true},
    {"walls:sandstone", "Sandstone Wall", "default_sandstone_normal.png", "default:sandstone", false},
    {"walls:redsandstone", "Red Sandstone Wall", "default_redsandstone_normal.png", "default:redsandstone", false},
};

}  // namespace

Walls::Walls(Game& game) : S(game.tongulib.translator_for("walls")), game_(game) {
  for (const JoiningWallRow& row : joining_walls) {
    register_wall({.wall_name = row.name,
                   .wall_desc = S(row.title),
                   .wall_texture_table = {row.texture},
                   .wall_mat = row.material,
                   .wall_sounds = node_sound_stone_defaults(),
                   .not_in_cinv = row.hidden});
  }
  // After the joining walls, so that the shared recipe shapes give these.
  define_mask_walls(game, S);
}

void Walls::register_wall(const JoiningWallDef& wall) {
  define_joining_wall(game_, wall);
}

}  // namespace terravox
