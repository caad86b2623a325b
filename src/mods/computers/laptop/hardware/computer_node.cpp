/*
 * Connects the events of a computer's node to its operating system, which is looked up by position
 * when an event comes. Punching swaps the medium or moves the computer to its next variant, while
 * construction, digging and placing start it, pack it up or restore it. For inventory events the
 * app is asked before a transfer and told after it. Around a transfer in the medium slot the
 * devices are synced beforehand and the medium is forgotten afterwards, so slot and devices agree.
 * The handlers keep the laptop's address, so the laptop must outlive the node definitions.
 */
#include "mods/computers/laptop/hardware/computer_node.hpp"

#include "mods/computers/laptop/app_events.hpp"
#include "mods/computers/laptop/hardware/carried_computer.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"

namespace terravox {
namespace {

constexpr char default_palette[] = "huespread_palette_redviolets.png";

void start_computer(Laptop& laptop, NodePos pos) {
  // An operating system still cached for this position would belong to the node that stood here
  // before.
  laptop.kernova_cache.free(pos);
  const std::shared_ptr<Kernova> os = laptop.os_get(pos);
  if (!os) return;
  // The theme is stored before the power method runs, so a computer that starts at once already
  // has it. A variant without a power state is treated as switched off.
  if (const auto& theme = os->hwdef().hardware->custom_theme) os->set_theme(*theme);
  os->switch_power(os->hwdef().hw_state.value_or(HardwareState::power_off));
}

/// Swaps the wielded medium with the one in the computer.
void insert_medium(Laptop& laptop, Kernova& os, PlayerHandle puncher, const ItemPile& wielded) {
  RemovableDisk& medium = os.bdev().get_removable_disk();
  // The old medium must reach the hand before reload overwrites it; with no medium inside, the
  // hand becomes empty. The wielded pile is the caller's copy, so this line does not change what
  // is inserted next.
  puncher.player_set_wielded_pile(medium.stack());
  medium.reload(wielded);
  // The caller's shared pointer keeps the operating system valid for the two calls that follow its
  // removal from the cache.
  laptop.kernova_cache.sync_and_free(os);
  os.reload();
  medium_punched(os, puncher, wielded);
}

/// Every punch that inserts no medium, the first hit of digging too, moves the computer one variant on.
void punch_computer(Laptop& laptop, NodePos pos, PlayerHandle puncher) {
  const std::shared_ptr<Kernova> os = laptop.os_get(pos);
  if (!os) return;
  // A punch without a player counts as one with an empty hand.
  const ItemPile wielded = puncher ? puncher.player_wielded_pile() : ItemPile();
  if (os->bdev().takes_as_medium(wielded)) return insert_medium(laptop, *os, puncher, wielded);

  const std::optional<std::string> next = os->hwdef().next_node;
  if (!next) return;
  const NodeConfig* next_config = laptop.node_config(*next);
  // A variant with a power state is reached through the power method, which also gets the node's
  // name. From a laptop's "open" the next is "open_on" with the state resume. A variant without a
  // state only changes the node, and the change is saved here.
  if (next_config && next_config->hw_state) return os->switch_power(*next_config->hw_state, *next);
  os->swap_node(*next);
  os->save();
}

/// Only the medium slot has defaults: other lists belong to apps, which answer for them.
int permit_put(Laptop& laptop, NodePos pos, const InventoryTransfer& put) {
  const std::shared_ptr<Kernova> os = laptop.os_get(pos);
  if (!os) return 0;
  // The app's answer wins, even a 0 for a fitting medium. Without an answer a fitting pile in the
  // medium slot is allowed as 1 item, and everything else as 0.
  const int allowed =
      ask_put(*os, put).value_or(put.list == medium_list && os->bdev().takes_as_medium(put.pile) ? 1 : 0);
  // The slot must hold what the devices know before it changes.
  if (allowed > 0 && put.list == medium_list) os->bdev().sync();
  return allowed;
}

int permit_take(Laptop& laptop, NodePos pos, const InventoryTransfer& take) {
  const std::shared_ptr<Kernova> os = laptop.os_get(pos);
  if (!os) return 0;
  // Unlike putting, taking from the medium slot has no check of the pile: without an answer from
  // the app, 1 is allowed.
  const int allowed = ask_take(*os, take).value_or(take.list == medium_list ? 1 : 0);
  if (allowed > 0 && take.list == medium_list) os->bdev().sync();
  return allowed;
}

/// After the slot changed, the medium is read from it again.
void after_transfer(Kernova& os, const InventoryTransfer& transfer) {
  if (transfer.list == medium_list) os.bdev().forget_removable_disk();
}

/// Calls the action with the computer's operating system, where a computer stands.
auto with_os_of(Laptop& laptop) {
  // The callable is copied into handlers that live on after this call, so it holds a pointer to
  // the laptop. The shared pointer inside keeps the operating system alive while the action runs,
  // even if the action frees it from the cache.
  return [computers = &laptop](NodePos pos, const auto& action) {
    if (const std::shared_ptr<Kernova> os = computers->os_get(pos)) action(*os);
  };
}

void give_inventory_handlers(Laptop& laptop, NodeTypeDef& node) {
  Laptop* const computers = &laptop;
  const auto with_os = with_os_of(laptop);
  node.permit_inventory_move = [computers](Game&, NodePos pos, const InventoryMove& move) {
    const std::shared_ptr<Kernova> os = computers->os_get(pos);
    // Moves have no default for the medium slot: when the app gives no answer, nothing may be
    // moved.
    return os ? ask_move(*os, move).value_or(0) : 0;
  };
  node.permit_inventory_put = [computers](Game&, NodePos pos, const InventoryTransfer& put) {
    return permit_put(*computers, pos, put);
  };
  node.permit_inventory_take = [computers](Game&, NodePos pos, const InventoryTransfer& take) {
    return permit_take(*computers, pos, take);
  };
  node.handle_inventory_move = [with_os](Game&, NodePos pos, const InventoryMove& move) {
    with_os(pos, [&](Kernova& os) { moved(os, move); });
  };
  node.handle_inventory_put = [with_os](Game&, NodePos pos, const InventoryTransfer& put) {
    with_os(pos, [&](Kernova& os) {
      // The medium is forgotten before the app is told, so an app that asks for it gets the new
      // one.
      after_transfer(os, put);
      put_in(os, put);
    });
  };
  node.handle_inventory_take = [with_os](Game&, NodePos pos, const InventoryTransfer& take) {
    with_os(pos, [&](Kernova& os) {
      after_transfer(os, take);
      taken(os, take);
    });
  };
}

void give_node_handlers(Laptop& laptop, NodeTypeDef& node) {
  Laptop* const computers = &laptop;
  const auto with_os = with_os_of(laptop);
  node.handle_construct = [computers](Game&, NodePos pos) { start_computer(*computers, pos); };
  node.handle_node_punch = [computers](Game&, NodePos pos, Node, PlayerHandle puncher, const AimTarget&) {
    punch_computer(*computers, pos, puncher);
  };
  node.handle_form_fields = [with_os](Game&, NodePos pos, const FormFields& fields, PlayerHandle sender) {
    with_os(pos, [&](Kernova& os) { receive_fields(os, sender, fields); });
  };
  node.handle_node_timer = [computers](Game&, NodePos pos, double elapsed) {
    const std::shared_ptr<Kernova> os = computers->os_get(pos);
    return os && timer_expired(*os, elapsed);
  };
  node.handle_after_place = [computers](Game&, NodePos pos, PlayerHandle, ItemPile& pile, const AimTarget&) {
    return restore_carried_computer(*computers, pos, pile);
  };
  node.handle_preserve_metadata = [computers](Game&, NodePos pos, Node dug, const Metadata&,
                                              std::vector<ItemPile>& drops) {
    carry_computer(*computers, pos, dug, drops);
  };
}

}  // namespace

void give_computer_handlers(Laptop& laptop, NodeTypeDef& node, std::optional<std::string> item_variant) {
  // These are defaults for a node without any ratings; a node that brings even one keeps just its
  // own.
  if (node.item.group_ratings.empty()) {
    node.item.group_ratings = {{"choppy", 1}, {"oddly_breakable_by_hand", 1}, {"dig_immediate", 1}};
  }
  // Must follow the defaults above: the rating set here would make the list non-empty, and the
  // variant would miss its digging groups.
  if (item_variant) {
    node.dig_yield = std::move(*item_variant);
    node.item.group_ratings.set("not_in_creative_inventory", 1);
  }
  if (node.param2_mode == Param2Mode::colored_facing && node.color_palette.empty()) {
    node.color_palette = default_palette;
  }
  // With one item to a pile, the record in a pile's metadata belongs to exactly one computer.
  node.item.max_pile_size = 1;
  give_node_handlers(laptop, node);
  give_inventory_handlers(laptop, node);
}

}  // namespace terravox
