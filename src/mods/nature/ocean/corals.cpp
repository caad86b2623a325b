/*
 * Registers three nodes for each coral species: a living block, its dead block, and a coral that
 * takes the living block's place. Both living nodes arm a random timer when constructed, and when
 * it fires the handler looks for water and swaps the node for the dead block if there is none. A
 * player's coral goes through coral_place, which checks block, water and protection before
 * root_plant writes it. Digging a coral hands over to restore_ground, which brings the living
 * block back.
 */
#include "mods/nature/ocean/corals.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/ocean/rooted_plants.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

// Bounds in seconds of the wait, drawn anew for each constructed node, so that corals set together
// need not look for water at the same moment.
constexpr int shortest_watch = 30;
constexpr int longest_watch = 60;
// Search distance in nodes: water further off than this does not keep a coral alive.
constexpr int water_reach = 1;
/// The mesh of a coral.
constexpr std::uint8_t coral_param2 = 4;

/// What a living coral or block becomes once it is out of the water.
struct CoralDeath {
  // The node name written over the living node, taken from CoralNames.
  std::string dead_block;
  /// A coral drops itself as it dies, and leaves only its block.
  std::optional<std::string> dropped_item;
};

/// A timer handler: true keeps watching, with the same time.
bool watch_for_water(Game& game, NodePos pos, const NodeMatcher& water, const CoralDeath& death) {
  if (game.map.find_nearby_node(pos, water_reach, water)) return true;

  // Only the coral sets dropped_item. It appears in the cell above, since pos itself stays filled
  // by the dead block.
  if (death.dropped_item)
    game.objects.drop_item_at(pos.above().center(), game.items.make_item_pile(*death.dropped_item));
  // The old param2 is read before the exchange and carried over. Returning false ends the watch,
  // and the dead block has no timer handler to take it up again.
  game.map.exchange_node(pos, death.dead_block, game.map.read_node(pos).param2);
  return false;
}

// The matcher is built once, when the node is defined, and lives in the handler together with the
// names. Both are held by value because the handler outlives this call.
std::function<bool(Game&, NodePos, double)> coral_dead(const Game& game, CoralDeath death) {
  return [water = game.items.make_matcher({"group:water"}), death = std::move(death)](Game& game, NodePos pos, double) {
    return watch_for_water(game, pos, water, death);
  };
}

// Each name is built from the one before, so the members must stay declared in this order.
// "red_rubrum" gives "ocean:coral_red_rubrum", then "ocean:coral_red_rubrum_block" and
// "ocean:coral_red_rubrum_block_dead".
struct CoralNames {
  std::string coral;
  std::string block;
  std::string dead_block;

  explicit CoralNames(const CoralSpecies& species)
      : coral(fmt::format("ocean:coral_{}", species.species)), block(coral + "_block"), dead_block(block + "_dead") {}
};

// Leaves dropped_item unset, so a dying block is swapped and drops nothing.
NodeTypeDef living_block(const Game& game, const CoralSpecies& species, const CoralNames& names, std::string title) {
  return {
      .item = {.item_title = std::move(title), .group_ratings = {{"snappy", 3}}},
      .face_textures = {fmt::format("ocean_coral_{}_block.png", species.species)},
      .node_sound_set = ocean_sounds(),
      .handle_construct = coral_construct,
      .handle_node_timer = coral_dead(game, {.dead_block = names.dead_block}),
  };
}

// Has neither a construct nor a timer handler, so water does not bring it back to life.
NodeTypeDef dead_block(const CoralSpecies& species, std::string title) {
  return {
      .item = {.item_title = std::move(title), .group_ratings = {{"snappy", 3}, {"not_in_creative_inventory", 1}}},
      .face_textures = {fmt::format("ocean_coral_{}_block_dead.png", species.species)},
      .node_sound_set = ocean_sounds(),
  };
}

// The node stands where the block was, so it wears the block's texture and its select box runs
// from -0.5 to 1.5, over the block and the cell above. dig_prediction does double duty:
// restore_ground reads it to learn which block to put back.
NodeTypeDef coral_node(const Game& game, const CoralSpecies& species, const CoralNames& names, std::string title) {
  const std::string texture = fmt::format("ocean_coral_{}.png", species.species);
  return {
      .item = {.item_title = std::move(title),
               .icon_texture = texture,
               .held_texture = texture,
               .group_ratings = {{"snappy", 3}},
               .placement_prediction = "",
               .handle_place = coral_place},
      .render_style = RenderStyle::rooted_plant_shape,
      .face_textures = {fmt::format("ocean_coral_{}_block.png", species.species)},
      .extra_face_textures = plant_tiles(texture),
      .wave_mode = 1,
      .dig_prediction = names.block,
      .select_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, 1.5, 0.5}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = species.coral_param2_mode,
      .node_sound_set = ocean_sounds(),
      .handle_construct = coral_construct,
      .handle_node_timer = coral_dead(game, {.dead_block = names.dead_block, .dropped_item = names.coral}),
      .handle_after_dig = [](Game& game, NodePos pos, Node old_node, const ExportedMetadata&,
                             PlayerHandle) { restore_ground(game, pos, old_node); },
  };
}

}  // namespace

PileResult coral_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (auto answer = begin_rooted_placement(game, pile, placer, aim)) return answer;

  const NodePos ground = aim.aim_node_pos;
  // Must match the block name that CoralNames builds. It ties a coral to its own species:
  // "ocean:coral_pink_acropora" roots only in "ocean:coral_pink_acropora_block".
  const std::string own_block = pile.pile_item_name() + "_block";
  if (!game.map.read_node(ground).is(own_block) || game.map.read_node(aim.aim_place_pos).rating("water") == 0) {
    return pile;
  }

  const std::string& name = placer.player_login_name();
  // Both cells count, as the ground node is replaced and the coral shows in the water cell. A
  // refusal leaves the pile untouched.
  if (game.operations.position_protected(ground, name) || game.operations.position_protected(aim.aim_place_pos, name)) {
    return pile;
  }
  root_plant(game, pile, placer, ground, coral_param2, aim.aim_place_pos);
  return pile;
}

void coral_construct(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(game.random.random_int_between(shortest_watch, longest_watch));
}

void define_corals(Game& game) {
  const Translator& translate = game.tongulib.translator_for("ocean");
  const std::string block_word = translate("(Block)");
  const std::string dead_word = translate("(Dead)");
  for (const CoralSpecies& species : coral_species) {
    const CoralNames names(species);
    const std::string title = translate(species.coral_title);
    // The two blocks differ in more than the last word: the first species gives "Blue Tubular
    // Coral (Block)" and "Blue Tubular Block (Dead)".
    game.items.define_node(names.block, living_block(game, species, names, fmt::format("{} {}", title, block_word)));
    game.items.define_node(names.dead_block,
                           dead_block(species, fmt::format("{} {}", translate(species.dead_title), dead_word)));
    game.items.define_node(names.coral, coral_node(game, species, names, title));
  }
}

}  // namespace terravox
