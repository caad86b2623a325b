/*
 * Carries out a player's drag from one slot to another. `move_items` refuses unusable ends, bounds
 * the count, and then takes one of two paths: `move_within` asks a single move permit, while
 * `move_between` needs put and take permits from the owners of both inventories. Permits come
 * before the drag changes a slot and notifications after. Since a permit handler may itself change
 * slots, each path reads them again before it writes.
 */
#include "platform/items/inventories/inventory_moves.hpp"

#include <algorithm>

#include "platform/items/inventories/inventory_owner.hpp"

namespace terravox {
namespace {

/// One end of a drag. It holds no items itself: every read sees what the handlers have done since the last.
class Slot {
 public:
  Slot(Platform& platform, PlayerHandle player, const SlotAddress& address)
      : owner_(platform, address.inventory),
        inventory_(platform, address.inventory),
        address_(address),
        player_(player) {}

  // An inventory or list that is gone has size 0, so no index exists in it.
  bool exists() const { return address_.index >= 0 && address_.index < inventory_.inv_list_size(address_.list); }
  bool is_players(std::string_view list) const {
    // The location must be a player's: a node's list named "hand" does not match.
    return address_.list == list && std::holds_alternative<ObjectId>(address_.inventory);
  }
  bool is_closed() const { return is_players("hand") || is_players("craftpreview"); }

  ItemPile read() const { return inventory_.inv_slot(address_.list, address_.index); }
  void write(ItemPile pile) const { inventory_.inv_set_slot(address_.list, address_.index, std::move(pile)); }

  int permit_put(const ItemPile& pile) const { return owner_.permit_put(transfer_of(pile)); }
  int permit_take(const ItemPile& pile) const { return owner_.permit_take(transfer_of(pile)); }
  void notify_put(const ItemPile& pile) const { owner_.notify_put(transfer_of(pile)); }
  void notify_take(const ItemPile& pile) const { owner_.notify_take(transfer_of(pile)); }

  int permit_move(const Slot& to, int count) const { return owner_.permit_move(move_to(to, count)); }
  void notify_move(const Slot& to, int count) const { owner_.notify_move(move_to(to, count)); }

 private:
  InventoryTransfer transfer_of(const ItemPile& pile) const { return {address_.list, address_.index, pile, player_}; }
  InventoryMove move_to(const Slot& to, int count) const {
    return {address_.list, address_.index, to.address_.list, to.address_.index, count, player_};
  }

  InventoryOwner owner_;
  InventoryHandle inventory_;
  SlotAddress address_;
  PlayerHandle player_;
};

Outcome not_allowed() {
  return Outcome::refused("not allowed");
}

Outcome no_room() {
  return Outcome::refused("no room");
}

Outcome changed_meanwhile() {
  return Outcome::refused("the items have changed");
}

bool is_oversized(const ItemPile& pile) {
  return pile.pile_count() > pile.pile_max_count();
}

/// A whole pile that is dragged onto another item changes places with it.
bool is_swap(const ItemPile& source, const ItemPile& target, int count) {
  // Dragging 5 of 10 items onto another item is no swap; it goes on to `shift_items`, where the
  // target's room decides. Piles above their maximum count are not swapped either.
  return count >= source.pile_count() && !target.pile_is_empty() && !target.stacks_with(source) &&
         !is_oversized(source) && !is_oversized(target);
}

void swap_piles(const Slot& from, const Slot& to) {
  // Kept as a copy, since the next line overwrites the slot it came from.
  ItemPile source = from.read();
  from.write(to.read());
  to.write(std::move(source));
}

/// Moves as many of `count` items as are there and fit, and gives how many that was.
int shift_items(const Slot& from, const Slot& to, int count) {
  ItemPile source = from.read();
  ItemPile target = to.read();
  // Asked for 10, with 8 in the source and room for 5 on a target of 94, this moves 5: the target
  // becomes 99 and the source keeps 3.
  const int moved = std::min({count, source.pile_count(), target.room_for(source)});
  if (moved == 0) return 0;

  // The new pile is built from the source, so an empty target gets its item and fields. Both
  // writes use counts read beforehand, so the ends must be different slots; one slot as both would
  // lose items.
  to.write(source.with_count(target.pile_count() + moved));
  from.write(source.with_count(source.pile_count() - moved));
  return moved;
}

/// The permit may rewrite both slots; what is there afterwards is what moves.
Outcome move_within(const Slot& from, const Slot& to, int count) {
  const int allowed = from.permit_move(to, count);
  if (allowed == 0) return not_allowed();

  const ItemPile source = from.read();
  // A missing slot reads as empty, so a pile found here also proves that the source slot still
  // exists.
  if (source.pile_is_empty() || !to.exists()) return changed_meanwhile();

  int moved = source.pile_count();
  // The allowed count decides, not the one asked: a permit for 3 of 5 items rules out a swap.
  if (is_swap(source, to.read(), allowed)) {
    swap_piles(from, to);
  } else {
    moved = shift_items(from, to, allowed);
    if (moved == 0) return no_room();
  }
  from.notify_move(to, moved);
  return Outcome::done();
}

/// How many of the pile both owners let go from one slot to the other.
int permit_transfer(const Slot& from, const Slot& to, const ItemPile& pile) {
  // Both owners are asked about the whole pile and the smaller answer holds: 5 accepted and 3
  // released give 3. When nothing is accepted, the other owner is not asked.
  const int accepted = to.permit_put(pile);
  return accepted == 0 ? 0 : std::min(accepted, from.permit_take(pile));
}

Outcome transfer_between(const Slot& from, const Slot& to, const ItemPile& offered) {
  const int allowed = permit_transfer(from, to, offered);
  if (allowed == 0) return not_allowed();
  // The owners have agreed to these items and to no others.
  if (!from.read().stacks_with(offered) || !to.exists()) return changed_meanwhile();

  // Fewer may move than were allowed, and the notifications carry the count that did.
  const ItemPile moved = offered.with_count(shift_items(from, to, allowed));
  if (moved.pile_is_empty()) return no_room();

  from.notify_take(moved);
  to.notify_put(moved);
  return Outcome::done();
}

Outcome swap_between(const Slot& from, const Slot& to, const ItemPile& source, const ItemPile& target) {
  // A swap is all or nothing, so both piles need full consent in both directions; 4 of 5 is a
  // refusal.
  if (permit_transfer(from, to, source) < source.pile_count()) return not_allowed();
  if (permit_transfer(to, from, target) < target.pile_count()) return not_allowed();
  // Full equality, counts included, because the permits covered these exact piles. Neither is
  // empty, so equality also shows that both slots still exist.
  if (from.read() != source || to.read() != target) return changed_meanwhile();

  swap_piles(from, to);
  // Each owner hears of what left a slot before what took its place.
  from.notify_take(source);
  to.notify_take(target);
  to.notify_put(source);
  from.notify_put(target);
  return Outcome::done();
}

Outcome move_between(const Slot& from, const Slot& to, int count) {
  const ItemPile source = from.read();
  const ItemPile target = to.read();
  if (is_swap(source, target, count)) return swap_between(from, to, source, target);
  return transfer_between(from, to, source.with_count(count));
}

}  // namespace

Outcome move_items(Platform& platform, PlayerHandle player, const SlotAddress& from, const SlotAddress& to,
                   std::optional<int> count) {
  const Slot source(platform, player, from);
  const Slot target(platform, player, to);
  if (!source.exists() || !target.exists()) return Outcome::refused("no such slot");
  if (source.is_closed() || target.is_closed()) return Outcome::refused("that list is closed");

  // Without a count the pile's own size is the bound. An empty slot, or a count of zero or less,
  // gives less than 1 and is refused below.
  const int asked = std::min(count.value_or(max_item_count), source.read().pile_count());
  if (asked < 1 || from == to) return Outcome::refused("nothing to move");

  Outcome outcome =
      from.inventory == to.inventory ? move_within(source, target, asked) : move_between(source, target, asked);
  // This follows a refusal by either path too, since a permit handler may have changed the grid
  // before the drag was turned down.
  if (source.is_players("craft") || target.is_players("craft")) refresh_craft_preview(platform, player);
  return outcome;
}

}  // namespace terravox
