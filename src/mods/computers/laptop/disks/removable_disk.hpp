#pragma once

#include <string>

#include "builtin/game.hpp"
#include "mods/computers/laptop/disks/device_image.hpp"
#include "platform/items/piles/item_pile.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// How a medium is prepared.
enum class MediumFormat { unformatted, data, boot };

/// The medium in a computer's one-slot list "main", read from the item's own metadata. The slot mirrors it at each
/// write of the devices.
class RemovableDisk {
 public:
  RemovableDisk(Game& game, NodePos computer) : game_(game), computer_(computer) {}

  /// Takes the pile as the medium; an empty pile leaves the medium as it was.
  void reload(const ItemPile& pile);
  /// Takes the pile as the medium, an empty one too; the medium's other fields stay as they were then.
  void replace_stack(const ItemPile& pile);
  /// What the next write of the devices puts into the item's title.
  void set_label(std::string label) { label_ = std::move(label); }
  /// Throws the medium out beside the computer. False when there is none or it could not be thrown, and then it stays.
  bool eject();
  /// Makes the medium a new item of its kind, with nothing but the format in its metadata.
  void format_disk(MediumFormat format, std::string label);

  /// Into the pile's metadata, and the pile into the slot.
  void write_to_slot() const;

  bool holds_medium() const { return !stack_.pile_is_empty(); }
  const ItemPile& stack() const { return stack_; }
  MediumFormat os_format() const { return os_format_; }
  const std::string& label() const { return label_; }
  DeviceImage& storage() { return storage_; }

 private:
  Game& game_;
  NodePos computer_;
  ItemPile stack_;
  MediumFormat os_format_ = MediumFormat::unformatted;
  std::string label_;
  DeviceImage storage_;
};

/// The list of a computer that holds its medium, and of which apps may use other slots.
inline constexpr std::string_view medium_list = "main";

}  // namespace terravox
