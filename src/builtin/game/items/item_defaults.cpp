#include "builtin/game/items/item_defaults.hpp"

#include "builtin/game/operations.hpp"

namespace terravox {
namespace {

PileResult forward_place(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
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

void fill_default_slots(ItemTypeDef& item) {
  if (!item.handle_place) item.handle_place = forward_place;
  if (!item.handle_secondary_use && item.item_kind != ItemKind::node) item.handle_secondary_use = forward_secondary_use;
  if (!item.handle_drop && item.item_kind != ItemKind::none) item.handle_drop = forward_drop;
}

void fill_default_slots(NodeTypeDef& node) {
  if (!node.handle_node_punch) node.handle_node_punch = forward_punch;
  if (!node.handle_dig) node.handle_dig = forward_dig;
}

}  // namespace terravox
