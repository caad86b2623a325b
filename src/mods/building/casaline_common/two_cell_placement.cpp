/*
 * Places objects that fill two cells: a base node and a second one above, to the right or ahead.
 * The public stack functions first let the clicked node answer, then choose the base cell with
 * select_node and hand over to place_pair, which checks both cells, writes them, runs the
 * after-place hook and takes one item. stack_wing also picks between two node pairs. find_ceiling
 * writes nothing and just reports where a single node would go.
 */
#include "mods/building/casaline_common/two_cell_placement.hpp"

#include <optional>
#include <string>

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/interaction/facing_offsets.hpp"
#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

/// Where the second cell lies from the base cell.
enum class SecondCell { above, right, forward };

// Must hold before traits() is asked: a cell may be unloaded, or hold a node whose definition is
// not registered.
bool is_known_and_loaded(const std::optional<Node>& node) {
  return node && node->definition() != nullptr;
}

NodePos offset_to(SecondCell where, int facing) {
  switch (where) {
    case SecondCell::above:
      return {0, 1, 0};
    case SecondCell::right:
      return fdir_to_right[facing];
    case SecondCell::forward:
      return fdir_to_fwd[facing];
  }
  return {0, 1, 0};
}

int facing_of(PlayerHandle placer) {
  return facing_from_direction(placer.player_look_vector());
}

void write_second_cell(Game& game, NodePos pos, std::string_view name, int facing) {
  // Since place_pair accepts replaceable nodes, the second cell may still hold one, and clearing
  // removes it instead of leaving it inside the object.
  if (name == "air" || name == expansion_placeholder) {
    game.map.clear_node(pos);
  } else {
    game.map.write_node(pos, name, facing);
  }
}

void run_after_place(Game& game, NodePos pos, std::string_view name, PlayerHandle placer, ItemPile& pile,
                     const AimTarget& aim) {
  const NodeTypeDef* type = game.items.find_node(name);
  if (type && type->handle_after_place) type->handle_after_place(game, pos, placer, pile, aim);
}

/// Placement fails silently: the pile stays as it is and nobody is told. Gives the pile to wield once placed.
PileResult place_pair(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, NodePos base,
                      std::string_view node, std::string_view second_node, SecondCell where) {
  const int facing = facing_of(placer);
  const NodePos second = base + offset_to(where, facing);
  const std::string& name = placer.player_login_name();
  // Both cells are checked before the first write, so a blocked or protected second cell cannot
  // leave half an object behind.
  if (!is_buildable_to(game, name, base) || !is_buildable_to(game, name, second)) return std::nullopt;

  game.map.write_node(base, node, facing);
  write_second_cell(game, second, second_node, facing);
  // The hook belongs to the base node alone. It runs when both cells are written and before the
  // item is taken, so it sees the pile with its full count.
  run_after_place(game, base, node, placer, pile, aim);
  if (!game.operations.creative_for(name)) pile.pile_take();
  return pile;
}

PileResult stack(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, std::string_view node,
                 std::string_view second_node, SecondCell where) {
  // An answer from the clicked node ends the placement here, before any cell is chosen or changed.
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim, Sneaking::is_ignored)) return answer;
  const std::optional<NodePos> base = select_node(game, aim);
  if (!base) return std::nullopt;
  return place_pair(game, pile, placer, aim, *base, node, second_node, where);
}

}  // namespace

std::optional<NodePos> select_node(const Game& game, const AimTarget& aim) {
  const std::optional<Node> pointed = game.map.read_node_if_loaded(aim.aim_node_pos);
  if (is_known_and_loaded(pointed) && pointed->traits().is_replaceable) return aim.aim_node_pos;
  // Here the cell need not be replaceable; callers have to check that themselves, as place_pair
  // does through is_buildable_to.
  if (is_known_and_loaded(game.map.read_node_if_loaded(aim.aim_place_pos))) return aim.aim_place_pos;
  return std::nullopt;
}

bool is_buildable_to(Game& game, std::string_view player_name, NodePos pos) {
  const std::optional<Node> node = game.map.read_node_if_loaded(pos);
  if (!is_known_and_loaded(node) || !node->traits().is_replaceable) return false;
  return !game.operations.position_protected(pos, player_name);
}

PileResult stack_vertically(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim,
                            std::string_view node, std::string_view upper) {
  return stack(game, pile, placer, aim, node, upper, SecondCell::above);
}

PileResult stack_sideways(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, std::string_view node,
                          std::string_view beside, SideCell side) {
  return stack(game, pile, placer, aim, node, beside,
               side == SideCell::right ? SecondCell::right : SecondCell::forward);
}

PileResult stack_wing(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim, const WingPair& left,
                      const WingPair& right) {
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim, Sneaking::is_ignored)) return answer;
  const std::optional<NodePos> base = select_node(game, aim);
  if (!base) return std::nullopt;

  // Looks one cell to the placer's left for the lower node of a left wing. If it is there, the
  // right wing is placed, so two placements side by side, going rightwards, make a double door.
  // Sneaking picks the right wing without such a neighbour.
  const bool beside_left_wing = game.map.read_node(*base + fdir_to_left[facing_of(placer)]).is(left.lower);
  const WingPair& wing = placer.player_controls().sneak || beside_left_wing ? right : left;
  return place_pair(game, pile, placer, aim, *base, wing.lower, wing.upper, SecondCell::above);
}

std::optional<CeilingTarget> find_ceiling(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  const std::optional<Node> pointed = game.map.read_node_if_loaded(aim.aim_node_pos);
  if (!pointed) return std::nullopt;
  // The node has used up the click, so its answer is dropped and the caller learns just that there
  // is nothing to place.
  if (let_pointed_node_answer(game, pile, placer, aim, Sneaking::is_ignored)) return std::nullopt;

  const std::optional<Node> in_front = game.map.read_node_if_loaded(aim.aim_place_pos);
  if (!in_front) return std::nullopt;
  const bool builds_over_pointed = is_known_and_loaded(pointed) && pointed->traits().is_replaceable;
  const NodePos target = builds_over_pointed ? aim.aim_node_pos : aim.aim_place_pos;
  const Node target_node = builds_over_pointed ? *pointed : *in_front;

  const std::string& name = placer.player_login_name();
  // Tested before replaceability, so a protected cell is reported even when it is occupied. The
  // stack functions, by contrast, fail without a message.
  if (game.operations.position_protected(target, name)) {
    game.handlers.report_protection_violation(target, name);
    return std::nullopt;
  }
  if (!target_node.definition() || !target_node.traits().is_replaceable) return std::nullopt;
  // Pointing at the underside of a node at height 11 puts the place position at 10, and 10 < 11
  // means a ceiling. The comparison uses the aim, even when the target is the pointed cell itself.
  return CeilingTarget{.is_ceiling = aim.aim_place_pos.y < aim.aim_node_pos.y, .pos = target};
}

}  // namespace terravox
