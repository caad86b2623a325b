/*
 * Lets a player empty an oil bottle onto the floor, where it leaves a slippery stain that dries up
 * after a random time. The bottle item and a lone stain are one and the same node type, while
 * stains that touch become a second type, the puddle. Placing the bottle runs `pour_oil`, which
 * checks the target and then calls `spill` to write the nodes. Constructing a stain arms its node
 * timer, and when that runs out the stain clears itself.
 */
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/nature/farming_plants/farming_plants.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr char oil[] = "farming_plants:oil";
constexpr char puddle[] = "farming_plants:oil_puddle";
constexpr char empty_bottle[] = "vessels:glass_bottle";
/// A stain lies on the node below it.
constexpr std::uint8_t lying_on_floor = 1;

/// A stain that joins others dries sooner than a lone one.
struct Stain {
  // The node name goes with the bounds of its drying time, so `stain_node` can build both types
  // from the same code.
  const char* name;
  int lowest_seconds;
  int highest_seconds;
};

constexpr Stain lone_stain{oil, 30, 90};
constexpr Stain joined_stain{puddle, 20, 60};

bool is_oil(Node node) {
  return node.is(oil) || node.is(puddle);
}

/// Turns the stains beside the cell into one puddle with the new one. The old stains keep their timers, so a patch
/// dries cell by cell.
void spill(Game& game, NodePos pos) {
  // Three by three cells on one level, so corner neighbours join too, but stains one step higher
  // or lower do not. The middle cell is still air here, which keeps the new stain out of the list.
  const NodeArea layer{pos - NodePos{1, 0, 1}, pos + NodePos{1, 0, 1}};
  const std::vector<NodePos> stains = game.map.list_nodes_in_box(layer, game.items.make_matcher({oil, puddle}));
  // Exchanging swaps the node without constructing it anew. A lone stain that drew 80 seconds and
  // has 50 left still dries in 50 after it becomes a puddle, even though a fresh puddle draws at
  // most 60.
  for (const NodePos stain : stains) game.map.exchange_node(stain, puddle, lying_on_floor);
  // Putting, unlike exchanging, runs `handle_construct`, and that is what starts the timer of the
  // new cell.
  game.map.put_node(pos, stains.empty() ? oil : puddle, lying_on_floor);
  game.effects.play_sound({"default_item_smoke"}, {.at_position = pos.center()});
}

/// The bottle spills on top of a solid node, and the empty bottle goes back to the placer.
PileResult pour_oil(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  // Only the top face counts: a bottle aimed at a wall or a ceiling stays full.
  if (!aim.is_node() || aim.aim_place_pos != aim.aim_node_pos.above()) return pile;
  // A node with its own answer to a click goes first, so oil is not spilled by a player who meant
  // to use that node.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;
  const Node pointed = game.map.read_node(aim.aim_node_pos);
  // Oil is ruled out by name, so that stains do not pile up on each other. A node without a
  // definition is refused before its solidity is read.
  if (is_oil(pointed) || !pointed.definition() || !pointed.definition()->is_solid) return pile;

  const NodePos pos = aim.aim_place_pos;
  const std::string& name = placer.player_login_name();
  // Protection is tested for the cell that gets the stain, not for the node that was clicked.
  if (game.operations.position_protected(pos, name)) {
    game.handlers.report_protection_violation(pos, name);
    return pile;
  }
  // Any other node in the cell, even a replaceable one such as a flame, keeps the oil in the
  // bottle.
  if (!game.map.read_node(pos).is_air()) return pile;

  spill(game, pos);
  // From here on the oil is on the floor. Every earlier exit returns the pile with nothing taken,
  // so a refused attempt costs no bottle. In creative mode the pile stays whole and no empty
  // bottle is handed out.
  if (!game.operations.creative_for(name)) {
    pile.pile_take();
    give_or_drop(game, placer, game.items.make_item_pile(empty_bottle), pos.center());
  }
  return pile;
}

NodeTypeDef stain_node(const Stain& stain) {
  return {
      .item = {.icon_texture = "farming_plants_oil_bottle.png",
               .held_texture = "farming_plants_oil_bottle.png",
               .group_ratings = {{"flammable", 2}, {"attached_node", 1}, {"slippery", 5}},
               .placement_prediction = ""},
      .render_style = RenderStyle::wall_flat_shape,
      .face_textures = {"farming_plants_oil.png"},
      .collide_boxes = NodeBoxes::fixed({{-0.75, -0.5, -0.75, 0.75, -0.49, 0.75}}),
      .select_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, -0.45, 0.5}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::wall_facing,
      .is_floodable = true,
      .dig_yield = "",
      .node_sound_set = node_sound_sand_defaults({.digging_sound = SoundSpec{"default_dig_snappy", 0.2},
                                                  .dug_sound = SoundSpec{"default_grass_footstep", 0.25}}),
      .handle_construct =
          [stain](Game& game, NodePos pos) {
            // The handler holds its own copy of the bounds, so it does not depend on the `stain`
            // reference after this function returns.
            game.map.node_timer_at(pos).timer_arm(
                game.random.random_int_between(stain.lowest_seconds, stain.highest_seconds));
          },
      .handle_node_timer =
          [](Game& game, NodePos pos, double) {
            game.map.clear_node(pos);
            // False stops the timer, which has no stain left to dry.
            return false;
          },
  };
}

}  // namespace

void define_oil(Game& game, const Translator& S) {
  // The node's own item is the bottle, so the title and the placing handler are added to this type
  // alone.
  NodeTypeDef bottle = stain_node(lone_stain);
  bottle.item.item_title = S("Oil Bottle");
  bottle.item.handle_place = pour_oil;
  bottle.render_scale = 2;
  game.items.define_node(oil, std::move(bottle));

  NodeTypeDef joined = stain_node(joined_stain);
  // The puddle comes about only when stains join, so it is hidden from the creative inventory.
  joined.item.group_ratings.set("not_in_creative_inventory", 1);
  game.items.define_node(puddle, std::move(joined));

  game.crafts.define_recipe(AnyOrderRecipe{oil, {empty_bottle, "farming_plants:seed_sunflower"}});
}

}  // namespace terravox
