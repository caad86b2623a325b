/*
 * Holds the steps shared by plants that replace their ground node. A place handler calls
 * begin_rooted_placement, makes its own checks of ground, water and protection, and ends with
 * root_plant; the after-dig handler calls restore_ground.
 */
#include "mods/nature/ocean/rooted_plants.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr char default_ground[] = "default:sand";
constexpr double ground_return_delay = 0.1;

}  // namespace

NodeSoundSet ocean_sounds() {
  return node_sound_sand_defaults({
      .digging_sound = SoundSpec{"default_dig_snappy", 0.2},
      .dug_sound = SoundSpec{"default_grass_footstep", 0.25},
  });
}

std::vector<Tile> plant_tiles(const std::string& texture) {
  return {Tile(texture, {.tile_repeats_vertically = true})};
}

PileResult begin_rooted_placement(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!aim.is_node() || !placer) return pile;
  return let_pointed_node_answer(game, pile, placer, aim);
}

// Overwrites the ground without any check, so the caller must have settled them all. sound_pos
// serves only the sound.
void root_plant(Game& game, ItemPile& pile, PlayerHandle placer, NodePos ground, std::uint8_t param2,
                NodePos sound_pos) {
  const std::string name = pile.pile_item_name();
  game.map.write_node(ground, name, param2);

  const NodeTypeDef* plant = game.items.find_node(name);
  if (plant && plant->node_sound_set.placed_sound) {
    game.effects.play_sound(*plant->node_sound_set.placed_sound, {.at_position = sound_pos.center()});
  }
  if (!game.operations.creative_for(placer.player_login_name())) pile.pile_take();
}

void restore_ground(Game& game, NodePos pos, Node old_node) {
  const NodeTypeDef* plant = old_node.definition();
  // The plant's dig_prediction names its ground: the living block for a coral, sand for a sea
  // plant. Sand also stands in when the definition or the prediction is missing.
  const std::string ground =
      plant && plant->dig_prediction && !plant->dig_prediction->empty() ? *plant->dig_prediction : default_ground;

  // Position and name are captured by value because the task runs after this call has returned.
  game.scheduler.run_after(ground_return_delay, [&game, pos, ground] {
    if (game.map.read_node(pos).traits().is_replaceable) game.map.write_node(pos, ground);
  });
}

}  // namespace terravox
