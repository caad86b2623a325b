/*
 * Supplies the handlers that a definition leaves unset, as small functions that forward to
 * `game.operations`. The registry runs the item overload for each definition it completes, and
 * then the node overload for nodes. A handler that the definition already has is kept.
 */
#include "builtin/game/items/item_defaults.hpp"

#include "builtin/game/operations.hpp"

namespace terravox {
namespace {

PileResult forward_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  // The resulting position is dropped. The operation works on the caller's pile, which is given
  // back whether or not a node was placed.
  game.operations.place_item_default(pile, placer, aim, std::nullopt);
  return pile;
}

PileResult forward_secondary_use(Game& game, ItemPile& pile, PlayerHandle user, const AimTarget& /*aim*/) {
  return game.operations.secondary_use_default(pile, user);
}

PileResult forward_drop(Game& game, ItemPile& pile, PlayerHandle dropper, Vec3 position) {
  return game.operations.drop_item_stack(pile, dropper, position);
}

void forward_punch(Game& game, NodePos pos, Node node, PlayerHandle puncher, const AimTarget& aim) {
  game.operations.node_punch_default(pos, node, puncher, aim);
}

void forward_dig(Game& game, NodePos pos, Node node, PlayerHandle digger) {
  game.operations.dig_node_default(pos, node, digger);
}

}  // namespace

// The defaults are made once and shared, so that filling the slots of thousands of definitions allocates nothing.
void fill_default_slots(ItemTypeDef& item) {
  static const ItemHandler default_place = forward_place;
  static const ItemHandler default_secondary_use = forward_secondary_use;
  static const decltype(item.handle_drop) default_drop = forward_drop;
  if (!item.handle_place) item.handle_place = default_place;
  // The kind must be set before this runs, as it decides the slots. A craft item or tool gets all
  // three defaults, a node no secondary use, and an item of kind `none` no drop, so those slots
  // can stay empty.
  if (!item.handle_secondary_use && item.item_kind != ItemKind::node) item.handle_secondary_use = default_secondary_use;
  if (!item.handle_drop && item.item_kind != ItemKind::none) item.handle_drop = default_drop;
}

// Fills only the slots that nodes add. Those in `node.item` are left to the other overload, so a
// node needs both calls.
void fill_default_slots(NodeTypeDef& node) {
  static const decltype(node.handle_node_punch) default_punch = forward_punch;
  static const decltype(node.handle_dig) default_dig = forward_dig;
  if (!node.handle_node_punch) node.handle_node_punch = default_punch;
  if (!node.handle_dig) node.handle_dig = default_dig;
}

}  // namespace terravox
