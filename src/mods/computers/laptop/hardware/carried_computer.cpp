/*
 * Carries a computer's state from its node into the dug item and back. Digging gathers RAM disk,
 * hard disk and medium into one record and serializes it into the metadata of the matching drops.
 * Placing reads that record, replaces the devices of the new node's operating system and syncs
 * them. A record with neither disk key is treated as the older kind and goes straight into the
 * node's metadata and inventory instead.
 */
#include "mods/computers/laptop/hardware/carried_computer.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "platform/map/map.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

// The name under which the computer appears among its drops: the yield when that is plain text,
// such as "laptop:core_closed" for an open laptop, otherwise the node's own name.
std::string yielded_item(Node dug) {
  const NodeTypeDef* definition = dug.definition();
  const auto* named = definition ? std::get_if<std::string>(&definition->dig_yield) : nullptr;
  return named ? *named : dug.name();
}

Value carried_record(Kernova& os) {
  BlockDevices& devices = os.bdev();
  const DeviceImage* hard_disk = devices.get_hard_disk();
  // A computer without a hard disk stores false, not nothing. On restoring, false is no table, so
  // the hard disk is left as the new computer has it.
  Value record = Value::record({
      {"ram_disk", devices.get_ram_disk().value()},
      {"hard_disk", hard_disk ? hard_disk->value() : Value(false)},
  });
  const RemovableDisk& medium = devices.get_removable_disk();
  if (medium.holds_medium()) record.set("removable_disk", medium.stack().pile_to_text());
  return record;
}

/// The older record: every metadata field and every inventory list of the node as they were.
void restore_older_record(Laptop& laptop, NodePos pos, const Value& record) {
  // The cached operating system goes first, because it was made before the import and knows
  // nothing of the metadata written below.
  laptop.kernova_cache.free(pos);
  ExportedMetadata metadata;
  for (const ValueField& field : record["fields"].fields()) {
    const auto* key = std::get_if<std::string>(&field.key);
    const std::optional<std::string_view> text = field.value.text();
    // Fields whose key or value is not text are left out.
    if (key && text) metadata.exported_fields.meta_put_text(*key, *text);
  }
  const NodeMetadata meta = laptop.game.map.node_metadata_at(pos);
  meta.meta_import(std::move(metadata));

  const InventoryHandle inventory = meta.meta_node_inventory();
  for (const ValueField& list : record["invlist"].fields()) {
    const auto* name = std::get_if<std::string>(&list.key);
    if (!name) continue;
    std::vector<ItemPile> piles;
    for (const Value& item : list.value.items()) {
      // An entry without text still adds a pile, so the piles after it keep their slot numbers.
      piles.push_back(laptop.game.items.make_item_pile(item.text().value_or("")));
    }
    inventory.inv_replace_list(*name, piles);
  }
}

}  // namespace

void carry_computer(Laptop& laptop, NodePos pos, Node dug, std::vector<ItemPile>& drops) {
  const std::shared_ptr<Kernova> os = laptop.os_get(pos);
  if (!os) return;
  os->set_app(power_off_view);
  // Follows the switching off, so that what is synced is the suspended state. The shared pointer
  // keeps the operating system alive after the cache lets it go, and its devices can still be read
  // for the record.
  laptop.kernova_cache.sync_and_free(*os);

  const std::string text = serialize_value(carried_record(*os));
  const std::string item = yielded_item(dug);
  for (ItemPile& drop : drops) {
    // Other drops stay as they are; when several match, each gets the same record.
    if (drop.is(item)) drop.metadata().meta_put_text(carried_record_key, text);
  }
}

bool restore_carried_computer(Laptop& laptop, NodePos pos, ItemPile& pile) {
  const Value record = deserialize_value(pile.metadata().meta_read_text(carried_record_key));
  if (!record.is_table()) return false;

  const Value& ram_disk = record["ram_disk"];
  const Value& hard_disk = record["hard_disk"];
  // The record made by carry_computer has both keys, so their joint absence marks the older kind.
  if (ram_disk.is_nothing() && hard_disk.is_nothing()) {
    restore_older_record(laptop, pos, record);
    pile.pile_clear();
    return true;
  }

  const std::shared_ptr<Kernova> os = laptop.os_get(pos);
  if (!os) return false;
  BlockDevices& devices = os->bdev();
  if (ram_disk.is_table()) devices.replace_ram_disk(DeviceImage::from_value(ram_disk));
  if (hard_disk.is_table()) devices.replace_hard_disk(DeviceImage::from_value(hard_disk));
  if (const std::optional<std::string_view> medium = record["removable_disk"].text()) {
    devices.get_removable_disk().reload(laptop.game.items.make_item_pile(*medium));
  }
  devices.sync();
  // The pile is used up only here, after the sync; when no operating system was found above, it
  // still holds its record.
  pile.pile_clear();
  return true;
}

}  // namespace terravox
