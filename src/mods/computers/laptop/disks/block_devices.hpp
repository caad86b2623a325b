#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "mods/computers/laptop/disks/device_image.hpp"
#include "mods/computers/laptop/disks/removable_disk.hpp"
#include "mods/computers/laptop/os/os_records.hpp"
#include "platform/storage/mod_stores.hpp"

namespace terravox {

/// The kinds of device that apps ask for stores on. "system" is whichever device the computer started from.
enum class DiskType { ram, hdd, removable, system, cloud };

constexpr std::array<std::string_view, 5> stored_names(DiskType) {
  return {"ram", "hdd", "removable", "system", "cloud"};
}

/// The node keys of the memory and the hard disk: kept private, never sent to clients.
inline constexpr std::string_view ram_disk_key = "laptop_ram";
inline constexpr std::string_view hard_disk_key = "laptop_appdata";

/// The devices of one computer. Each is read when first asked for, and every loaded one is written at `sync`.
///
/// Capabilities are names: "hdd" gives a hard disk, "net" the cloud stores shared by the world's computers, and
/// "liveboot" lets the machine start from a medium; every capability also lets items of its group act as media.
class BlockDevices {
 public:
  BlockDevices(Game& game, NodePos pos, std::vector<std::string> capabilities, ModStore& cloud);

  /// The capability that the item group stands for: its own name, or the name after a 17-character prefix such as
  /// "laptop_removable_".
  std::optional<std::string> is_hw_capability(std::string_view group) const;
  /// Whether any of the pile's groups is a capability of this machine.
  bool takes_as_medium(const ItemPile& pile) const;

  DeviceImage& get_ram_disk();
  /// Empties the memory and writes all devices.
  void free_ram_disk();
  /// Null on a machine without a hard disk.
  DeviceImage* get_hard_disk();
  RemovableDisk& get_removable_disk();
  /// The next request reads the medium afresh from the slot.
  void forget_removable_disk() { removable_disk_.reset(); }
  BootDisk get_boot_disk();

  /// The live store, created empty on first use; null when the device is missing.
  template <HasSavedFields Store>
  Store* get_app_storage(DiskType type, std::string_view name) {
    if (type == DiskType::cloud) {
      StoreSlot* slot = get_cloud_disk(name);
      return slot ? &slot->as<Store>() : nullptr;
    }
    DeviceImage* image = device(type);
    return image ? &image->store<Store>(name) : nullptr;
  }

  /// The same store as a plain tree, for browsing stores whose struct is unknown; null when the device is missing.
  Value* get_store_tree(DiskType type, std::string_view name);

  /// Replace what a carried computer brings with it.
  void replace_ram_disk(DeviceImage image) { ram_disk_ = std::move(image); }
  void replace_hard_disk(DeviceImage image);

  /// Writes memory, hard disk and medium to the node.
  void sync();
  /// Writes the cloud stores that were asked for.
  void sync_cloud();

 private:
  bool has_capability(std::string_view name) const;
  DeviceImage* device(DiskType type);
  StoreSlot* get_cloud_disk(std::string_view name);

  Game& game_;
  NodePos pos_;
  std::vector<std::string> capabilities_;
  ModStore& cloud_;
  std::optional<DeviceImage> ram_disk_;
  /// Looked for once; stays empty on a machine without one.
  std::optional<std::optional<DeviceImage>> hard_disk_;
  std::optional<RemovableDisk> removable_disk_;
  NameMap<StoreSlot> cloud_disk_;
};

}  // namespace terravox
