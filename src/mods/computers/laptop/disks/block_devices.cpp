/*
 * Loads a computer's devices from node metadata on demand, keeps them as live objects and writes
 * them back when told to. Requests by `DiskType` pass through `device`, which resolves "system" to
 * a real device, while cloud stores take their own path through `get_cloud_disk`. Callers change
 * stores in place through the pointers they get, so a change lasts only once `sync`, or
 * `sync_cloud` for cloud stores, has run.
 */
#include "mods/computers/laptop/disks/block_devices.hpp"

#include <algorithm>

#include "platform/items/definitions/item_type_def.hpp"
#include "platform/map/map.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

/// The length of "laptop_removable_", which the capability test skips whatever it holds.
constexpr std::size_t medium_group_prefix = 17;

DeviceImage read_image(const NodeMetadata& meta, std::string_view key) {
  return DeviceImage::read(meta.meta_read_text(key));
}

void write_image(const NodeMetadata& meta, std::string_view key, const DeviceImage& image) {
  meta.meta_put_text(key, image.write());
  meta.meta_hide_keys({key});
}

}  // namespace

BlockDevices::BlockDevices(Game& game, NodePos pos, std::vector<std::string> capabilities, ModStore& cloud)
    : game_(game), pos_(pos), capabilities_(std::move(capabilities)), cloud_(cloud) {}

std::optional<std::string> BlockDevices::is_hw_capability(std::string_view group) const {
  // A group "laptop_removable_usb" leaves "usb". A group shorter than the prefix must not reach
  // `substr`, which throws when the start lies past the end, so it leaves an empty name.
  const std::string_view without_prefix =
      group.size() > medium_group_prefix ? group.substr(medium_group_prefix) : std::string_view();
  for (const std::string& capability : capabilities_) {
    if (capability == group || capability == without_prefix) return capability;
  }
  return std::nullopt;
}

bool BlockDevices::takes_as_medium(const ItemPile& pile) const {
  const ItemTypeDef* definition = pile.pile_definition();
  if (!definition) return false;
  return std::ranges::any_of(definition->group_ratings,
                             [this](const auto& group) { return is_hw_capability(group.name).has_value(); });
}

bool BlockDevices::has_capability(std::string_view name) const {
  return std::ranges::find(capabilities_, name) != capabilities_.end();
}

DeviceImage& BlockDevices::get_ram_disk() {
  if (!ram_disk_) ram_disk_ = read_image(game_.map.node_metadata_at(pos_), ram_disk_key);
  return *ram_disk_;
}

void BlockDevices::free_ram_disk() {
  // The memory also holds `booted_from`, so emptying it makes the next request for the system
  // device choose the boot disk again. References to stores of the old image end here.
  ram_disk_ = DeviceImage();
  sync();
}

DeviceImage* BlockDevices::get_hard_disk() {
  if (!hard_disk_) {
    // The outer optional is filled in either case and marks the search as done; without "hdd" the
    // inner one stays empty and gives null.
    hard_disk_.emplace();
    if (has_capability("hdd")) *hard_disk_ = read_image(game_.map.node_metadata_at(pos_), hard_disk_key);
  }
  return hard_disk_->has_value() ? &**hard_disk_ : nullptr;
}

void BlockDevices::replace_hard_disk(DeviceImage image) {
  if (get_hard_disk()) hard_disk_->emplace(std::move(image));
}

RemovableDisk& BlockDevices::get_removable_disk() {
  if (!removable_disk_) {
    removable_disk_.emplace(game_, pos_);
    const InventoryHandle inventory = game_.map.node_metadata_at(pos_).meta_node_inventory();
    inventory.inv_set_list_size(medium_list, 1);
    removable_disk_->reload(inventory.inv_slot(medium_list, 0));
  }
  return *removable_disk_;
}

BootDisk BlockDevices::get_boot_disk() {
  // The hard disk is the answer even on a machine without one; `device` then gives null.
  if (!has_capability("liveboot")) return BootDisk::hdd;
  const RemovableDisk& medium = get_removable_disk();
  return medium.holds_medium() && medium.os_format() == MediumFormat::boot ? BootDisk::removable : BootDisk::hdd;
}

Value* BlockDevices::get_store_tree(DiskType type, std::string_view name) {
  if (type == DiskType::cloud) {
    StoreSlot* slot = get_cloud_disk(name);
    return slot ? &slot->tree() : nullptr;
  }
  DeviceImage* image = device(type);
  return image ? &image->tree(name) : nullptr;
}

DeviceImage* BlockDevices::device(DiskType type) {
  switch (type) {
    case DiskType::ram:
      return &get_ram_disk();
    case DiskType::hdd:
      return get_hard_disk();
    case DiskType::removable: {
      RemovableDisk& medium = get_removable_disk();
      const bool formatted = medium.os_format() != MediumFormat::unformatted;
      return medium.holds_medium() && formatted ? &medium.storage() : nullptr;
    }
    case DiskType::system: {
      std::optional<BootDisk>& booted_from = get_ram_disk().store<OsRuntime>(os_store).booted_from;
      // The choice is made once and kept in memory, so a medium put in later does not become the
      // system device. If the machine started from a medium that is now gone, the result is null,
      // not the hard disk.
      if (!booted_from) booted_from = get_boot_disk();
      return device(*booted_from == BootDisk::removable ? DiskType::removable : DiskType::hdd);
    }
    case DiskType::cloud:
      break;
  }
  return nullptr;
}

StoreSlot* BlockDevices::get_cloud_disk(std::string_view name) {
  if (!has_capability("net")) return nullptr;
  auto found = cloud_disk_.find(name);
  if (found == cloud_disk_.end()) {
    // Text that holds no table starts as an empty record. The slot is then kept, so later requests
    // for the name return the same live store.
    Value stored = deserialize_value(cloud_.meta_read_text(name));
    found = cloud_disk_.emplace(std::string(name), StoreSlot(stored.is_table() ? stored : Value::record())).first;
  }
  return &found->second;
}

void BlockDevices::sync() {
  const NodeMetadata meta = game_.map.node_metadata_at(pos_);
  // Memory is loaded here if nobody has asked for it yet, while a hard disk or medium that was not
  // loaded is left as stored.
  write_image(meta, ram_disk_key, get_ram_disk());
  if (hard_disk_ && hard_disk_->has_value()) write_image(meta, hard_disk_key, **hard_disk_);
  if (removable_disk_) removable_disk_->write_to_slot();
}

void BlockDevices::sync_cloud() {
  for (const auto& [name, store] : cloud_disk_) cloud_.meta_put_text(name, serialize_value(store.value()));
}

}  // namespace terravox
