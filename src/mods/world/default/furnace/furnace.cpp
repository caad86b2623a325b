/*
 * Defines the furnace as two node types, idle and burning, that replace each other at the same
 * position. A change to the idle furnace's inventory arms the node timer, and each timer run hands
 * the elapsed time to `run_furnace`, shows the status that comes back and picks the node type by
 * whether a fire is left. The permit functions decide what may enter which list before such a
 * change happens. Both types share one display, which their handlers keep alive.
 */
#include "mods/world/default/furnace/furnace.hpp"

#include <memory>

#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/default/furnace/furnace_display.hpp"
#include "mods/world/default/furnace/furnace_fire.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr char idle_furnace[] = "default:furnace";
constexpr char burning_furnace[] = "default:furnace_active";
constexpr double seconds_between_runs = 1;

// Does nothing when the node has that name already, as on each run of a fire that goes on.
// `param2` is handed over because it holds the facing; without it a furnace could turn when it
// lights or goes out.
void change_look(Map& map, NodePos pos, std::string_view name) {
  const Node node = map.read_node(pos);
  if (!node.is(name)) map.exchange_node(pos, name, node.param2);
}

/// True while it burns.
bool update_furnace(Game& game, FurnaceDisplay& display, NodePos pos, double elapsed) {
  const FurnaceStatus status = run_furnace(game, pos, elapsed);
  display.show(game.map.node_metadata_at(pos), status);
  // Asks whether there is a percentage, not whether it is above zero. Fuel that is spent exactly
  // at the end of a run gives 0, and the furnace still counts as burning until the next run
  // relights it or lets it go out.
  if (status.fuel_percent) {
    change_look(game.map, pos, burning_furnace);
    return true;
  }

  change_look(game.map, pos, idle_furnace);
  game.map.node_timer_at(pos).timer_disarm();
  return false;
}

// The lists need their slot before the first update. That update passes no time, so nothing cooks
// or burns, and it writes the first hover text and form of an inactive, empty furnace.
void construct_furnace(Game& game, FurnaceDisplay& display, NodePos pos) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  for (const std::string_view list : {furnace_source_list, furnace_fuel_list, furnace_output_list, split_list}) {
    inventory.inv_set_list_size(list, 1);
  }
  update_furnace(game, display, pos, 0);
}

// A recipe time of 0 seconds means that the method has no use for the pile.
bool has_recipe(const Game& game, CraftMethod method, const ItemPile& pile) {
  return game.crafts.evaluate_recipe(method, pile).seconds != 0;
}

// Writes the hover text while a put of fuel is still being decided. The next `update_furnace`
// replaces it with the full status.
void point_out_missing_source(Game& game, NodePos pos) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  if (!meta.meta_node_inventory().inv_list_is_empty(furnace_source_list)) return;
  meta.meta_put_text(hover_text, game.tongulib.Sl()("Furnace is empty"));
}

// Gives the number of items that may enter, 0 to refuse. A source pile that cannot be smelted
// fails the second test and is then refused by the third, as its list is not the fuel list; the
// output list is refused the same way. So 20 burnable items give 20 for the fuel list and 0 for
// the output list.
int permit_put(Game& game, NodePos pos, const InventoryTransfer& put) {
  if (put.list == split_list) return split_share(put.pile);
  if (put.list == furnace_source_list && has_recipe(game, CraftMethod::smelting, put.pile))
    return put.pile.pile_count();
  if (put.list != furnace_fuel_list || !has_recipe(game, CraftMethod::burnable, put.pile)) return 0;

  point_out_missing_source(game, pos);
  return put.pile.pile_count();
}

// Judges a move as a put of the pile in the slot it comes from, so that shifting items between
// lists cannot get round the rules for putting them in. The count is that of the whole pile in
// that slot.
int permit_move(Game& game, NodePos pos, const InventoryMove& move) {
  if (move.to_list == split_list) return 1;

  const ItemPile pile = game.map.node_metadata_at(pos).meta_node_inventory().inv_slot(move.from_list, move.from_index);
  return permit_put(game, pos, {move.to_list, move.to_index, pile, move.player});
}

bool spill_for_digger(Game& game, NodePos pos, PlayerHandle digger) {
  // Has to come before the spill: a refused dig must leave the contents where they are.
  if (is_protected_from(game, pos, digger)) return false;
  spill_lists(game, pos, {furnace_fuel_list, furnace_output_list, furnace_source_list, split_list});
  return true;
}

std::vector<ItemPile> blast_furnace(Game& game, NodePos pos) {
  return blast_container(game, pos, {furnace_source_list, furnace_fuel_list, furnace_output_list, split_list},
                         idle_furnace);
}

using SharedDisplay = std::shared_ptr<FurnaceDisplay>;

NodeTypeDef make_furnace(const SharedDisplay& display, const char* front) {
  constexpr char top[] = "default_furnace_top.png";
  constexpr char side[] = "default_furnace_side.png";
  NodeTypeDef furnace{
      .item = {.group_ratings = {{"cracky", 2}}},
      .face_textures = {top, top, side, side, side, front},
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .node_sound_set = node_sound_stone_defaults(),
      .check_can_dig = spill_for_digger,
      .permit_inventory_move = permit_move,
      .permit_inventory_put = permit_put,
  };
  // The handler holds the shared pointer by value, since it is called long after `define_furnace`
  // has returned.
  furnace.handle_node_timer = [display](Game& game, NodePos pos, double elapsed) {
    return update_furnace(game, *display, pos, elapsed);
  };
  // Its dig check spills the lists, and a turn is to keep them.
  furnace.item.extensions.set(Rotation{.on_rotate = rotate_any});
  guard_inventory(furnace);
  return furnace;
}

NodeTypeDef make_idle_furnace(const SharedDisplay& display) {
  // Takes its last argument as `auto` because a move and a put report different types, and one
  // function serves them all. Taking items wakes the furnace too, so that its texts stop telling
  // of what is gone.
  const auto wake = [](Game& game, NodePos pos, const auto&) {
    game.map.node_timer_at(pos).timer_arm(seconds_between_runs);
  };

  NodeTypeDef furnace = make_furnace(display, "default_furnace_front.png");
  furnace.item.item_title = "Furnace";
  furnace.handle_construct = [display](Game& game, NodePos pos) { construct_furnace(game, *display, pos); };
  furnace.handle_blast = blast_furnace;
  furnace.handle_inventory_move = wake;
  furnace.handle_inventory_put = wake;
  furnace.handle_inventory_take = wake;
  return furnace;
}

/// Its timer runs already, so nothing needs to wake it.
NodeTypeDef make_burning_furnace(const SharedDisplay& display) {
  NodeTypeDef furnace = make_furnace(display, "default_furnace_front_active.png");
  furnace.item.group_ratings.set("not_in_creative_inventory", 1);
  furnace.light_emission = LIGHT_LEVEL_MAX - 5;
  // Whoever digs a burning furnace gets the idle one, the only one of the two that is offered in
  // the creative inventory.
  furnace.dig_yield = idle_furnace;
  return furnace;
}

}  // namespace

void define_furnace(Game& game, const DefaultMod& base) {
  // The display lays out its forms here and once only, so `base.gui` must be complete before this
  // call.
  const auto display = std::make_shared<FurnaceDisplay>(base.gui, game.tongulib.Sl());
  game.items.define_node(idle_furnace, make_idle_furnace(display));
  game.items.define_node(burning_furnace, make_burning_furnace(display));

  constexpr char stone[] = "group:stone";
  game.crafts.define_recipe(
      ShapedRecipe{idle_furnace, {{stone, stone, stone}, {stone, "", stone}, {stone, stone, stone}}});
}

}  // namespace terravox
