/*
 * Registers the marker nodes from one local table, with a loop that turns each row into a node
 * definition. The names must match the markers that `building_replacements` writes into
 * schematics, or stamped buildings would refer to nodes that do not exist.
 */
#include "mods/creatures/villages/construction/spawner_markers.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

struct SpawnerMarker {
  const char* name;
  // What digging the marker yields, so a player who breaks a village wall gets the ordinary node
  // and not a marker.
  const char* plain_node;
  const char* texture;
  GroupRatings groups;
  NodeSoundSet sounds;
};

}  // namespace

void define_spawner_markers(Game& game) {
  const SpawnerMarker markers[] = {
      {"villages:junglewood", "default:junglewood", "default_junglewood.png",
       GroupRatings{{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}, {"wood", 1}},
       node_sound_wood_defaults()},
      {"villages:cobble", "default:cobble", "default_cobble.png", GroupRatings{{"cracky", 3}, {"stone", 2}},
       node_sound_stone_defaults()},
  };
  for (const SpawnerMarker& marker : markers) {
    // The extra group is added to the row's own groups here, which keeps both markers out of the
    // creative inventory without repeating it in each row.
    game.items.define_node(marker.name,
                           {
                               .item = {.group_ratings = marker.groups.with({{"not_in_creative_inventory", 1}})},
                               .face_textures = {marker.texture},
                               .param2_mode = Param2Mode::turn_facing,
                               .placed_param2 = 0,
                               .is_ground_material = false,
                               .dig_yield = marker.plain_node,
                               .node_sound_set = marker.sounds,
                           });
  }
}

}  // namespace terravox
