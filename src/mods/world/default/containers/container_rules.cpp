/*
 * Holds the rules that containers share: protection of their inventories, and what becomes of
 * their piles when they are emptied or destroyed. The guard wraps a node type's permits once, when
 * the type is defined. Spilling and dropping both go through take_all, whereas a blast gathers the
 * piles for its caller.
 */
#include "mods/world/default/containers/container_rules.hpp"

#include <utility>

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/containers/inventory_drops.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

template <typename Request>
using Permit = SharedFunction<int(Game&, NodePos, const Request&)>;

// These two overloads let the guard template ask for the count in the same way, whether the
// request is a transfer or a move.
int count_asked(const InventoryTransfer& transfer) {
  return transfer.pile.pile_count();
}

int count_asked(const InventoryMove& move) {
  return move.count;
}

template <typename Request>
void guard(Permit<Request>& permit) {
  // The old permit is moved into the lambda before the lambda takes its place. It is not consulted
  // at all in a protected place. Type definitions must therefore set their permits before they are
  // guarded.
  permit = [unguarded = std::move(permit)](Game& game, NodePos pos, const Request& request) {
    if (is_protected_from(game, pos, request.player)) return 0;
    return unguarded ? unguarded(game, pos, request) : count_asked(request);
  };
}

/// The list is emptied first, so that nothing which a drop sets off finds the piles a second time.
std::vector<ItemPile> take_all(const InventoryHandle& inventory, std::string_view list) {
  std::vector<ItemPile> piles = inventory.inv_list(list);
  std::erase_if(piles, [](const ItemPile& pile) { return pile.pile_is_empty(); });
  // A list without piles is not written to.
  if (!piles.empty()) inventory.inv_replace_list(list);
  return piles;
}

}  // namespace

void guard_inventory(NodeTypeDef& container) {
  guard(container.permit_inventory_move);
  guard(container.permit_inventory_put);
  guard(container.permit_inventory_take);
}

void spill_lists(Game& game, NodePos pos, std::initializer_list<std::string_view> lists) {
  const InventoryHandle inventory = game.map.node_metadata_at(pos).meta_node_inventory();
  for (const std::string_view list : lists) {
    for (ItemPile& pile : take_all(inventory, list)) toss_item(game, pos.center(), std::move(pile));
  }
}

void drop_list_at(Game& game, const InventoryHandle& inventory, std::string_view list, Vec3 position) {
  for (const ItemPile& pile : take_all(inventory, list)) game.objects.drop_item_at(position, pile);
}

std::vector<ItemPile> blast_container(Game& game, NodePos pos, std::initializer_list<std::string_view> lists,
                                      std::string_view item) {
  std::vector<ItemPile> drops;
  // The piles are collected before the node is cleared, because their lists belong to its
  // metadata.
  for (const std::string_view list : lists) get_inventory_drops(game, pos, list, drops);
  drops.push_back(game.items.make_item_pile(item));
  game.map.clear_node(pos);
  return drops;
}

}  // namespace terravox
