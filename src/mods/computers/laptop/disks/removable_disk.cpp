/*
 * Keeps a computer's medium as an item pile with its format, label and storage beside it. Reading
 * a pile fills the three fields from the item's metadata. Changes to label and storage stay in the
 * fields until write_to_slot puts them into a copy of the pile and that copy into the computer's
 * slot, while format_disk writes the format into the held pile at once.
 */
#include "mods/computers/laptop/disks/removable_disk.hpp"

#include <array>
#include <string_view>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr std::string_view format_key = "os_format";
constexpr std::string_view storage_key = "os_storage";
// Indexed by the value of MediumFormat, so the order must follow the enum: boot is 2 and is stored
// as "boot".
constexpr std::array<std::string_view, 3> format_names{"", "data", "boot"};

MediumFormat read_format(std::string_view text) {
  if (text == format_names[1]) return MediumFormat::data;
  if (text == format_names[2]) return MediumFormat::boot;
  return MediumFormat::unformatted;
}

std::string_view item_title(const ItemPile& pile) {
  const ItemTypeDef* definition = pile.pile_definition();
  return definition ? std::string_view(definition->item_title) : std::string_view();
}

/// From -1 up to, but not including, 1.
double sideways(SeededRandom& random) {
  // A fraction of 0 gives -1, 0.5 gives 0 and 0.75 gives 0.5.
  return random.fraction() * 2 - 1;
}

}  // namespace

void RemovableDisk::reload(const ItemPile& pile) {
  if (pile.pile_is_empty()) return;
  stack_ = pile;
  const ItemMetadata& meta = stack_.metadata();
  os_format_ = read_format(meta.meta_read_text(format_key));
  const std::string_view description = meta.meta_read_text(item_meta_title);
  // Without a title of its own the medium is labelled with its kind's title. write_to_slot
  // compares with that same title, so an item that was never named gets no title metadata.
  label_ = std::string(description.empty() ? item_title(stack_) : description);
  storage_ = DeviceImage::read(meta.meta_read_text(storage_key));
}

void RemovableDisk::replace_stack(const ItemPile& pile) {
  if (pile.pile_is_empty()) {
    stack_.pile_clear();
  } else {
    reload(pile);
  }
}

bool RemovableDisk::eject() {
  if (!holds_medium()) return false;
  const Vec3 place = computer_.center() + Vec3{sideways(game_.random), 0, sideways(game_.random)};
  // The operation works on a copy, and the medium is cleared only after it succeeded, so a failed
  // throw loses nothing.
  ItemPile thrown = stack_;
  if (!game_.operations.drop_item_stack(thrown, {}, place)) return false;
  stack_.pile_clear();
  return true;
}

void RemovableDisk::format_disk(MediumFormat format, std::string label) {
  if (const ItemType* type = stack_.type()) stack_ = ItemPile(*type);
  stack_.metadata().meta_put_text(format_key, format_names[static_cast<std::size_t>(format)]);
  os_format_ = format;
  label_ = std::move(label);
}

void RemovableDisk::write_to_slot() const {
  ItemPile pile = stack_;
  if (holds_medium()) {
    if (label_ != item_title(pile)) pile.metadata().meta_put_text(item_meta_title, label_);
    if (storage_.has_stores()) pile.metadata().meta_put_text(storage_key, storage_.write());
  }
  // Runs without a medium too: the empty pile then empties the slot, as it must after eject.
  game_.map.node_metadata_at(computer_).meta_node_inventory().inv_set_slot(medium_list, 0, pile);
}

}  // namespace terravox
