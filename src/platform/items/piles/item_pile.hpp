#pragma once

#include <string>
#include <string_view>

#include "platform/items/item_type.hpp"
#include "platform/items/piles/metadata.hpp"

namespace terravox {

inline constexpr int max_wear = 65535;
inline constexpr int max_item_count = 65535;
inline constexpr int default_max_pile_size = 64;

/// A stack of one item, with its wear and metadata. `make_item_pile` of the item registry makes one from text.
/// An empty pile has the empty name and no wear, metadata or definition: look things up before taking or wearing.
class ItemPile {
 public:
  ItemPile() = default;
  /// The count may exceed the item's maximum. A count below 1, or a name that resolves to "", makes an empty pile.
  explicit ItemPile(const ItemType& type, int count = 1, int wear = 0);

  bool pile_is_empty() const { return count_ == 0; }
  int pile_count() const { return count_; }
  int pile_wear() const { return wear_; }
  /// With aliases resolved. Null for an empty pile.
  const ItemType* type() const { return type_ ? type_->resolved : nullptr; }
  /// Valid as long as the game.
  const std::string& pile_item_name() const;
  bool is(std::string_view name) const { return pile_item_name() == name; }
  int rating(std::string_view group) const { return type_ ? type()->rating(group) : 0; }

  /// Null when empty or not registered.
  const ItemTypeDef* pile_definition() const { return type_ ? type()->item : nullptr; }
  bool pile_is_registered() const { return pile_definition() != nullptr; }
  int pile_max_count() const;
  int pile_room_left() const;
  /// How many of the other's items `pile_add` could take in.
  int room_for(const ItemPile& other) const;

  const ItemMetadata& metadata() const { return metadata_; }
  ItemMetadata& metadata() { return metadata_; }
  /// The single text that piles carried before they had keys; it is the field with the empty key.
  std::string_view pile_legacy_meta_text() const { return metadata_.meta_read_text(""); }

  void pile_clear() { *this = {}; }
  void pile_replace_with(ItemPile other) { *this = std::move(other); }
  void pile_set_count(int count);
  void pile_set_wear(int wear);
  /// An empty pile stays empty.
  void pile_set_item_name(const ItemType& type);
  /// Only tools wear. Wear stops at 0, and passing `max_wear` empties the pile. The amount's fraction is dropped.
  void pile_add_wear(double amount);

  /// Removes up to `count` items and returns them.
  ItemPile pile_take(int count = 1);
  /// Adds what fits and returns the rest.
  [[nodiscard]] ItemPile pile_add(ItemPile other);
  [[nodiscard]] ItemPile with_count(int count) const;
  /// The same item, wear and metadata.
  bool stacks_with(const ItemPile& other) const;

  /// `name [count [wear ["metadata"]]]` on one line; empty for an empty pile.
  std::string pile_to_text() const;

  friend bool operator==(const ItemPile& a, const ItemPile& b);

 private:
  const ItemType* type_ = nullptr;
  int count_ = 0;
  int wear_ = 0;
  ItemMetadata metadata_;
};

}  // namespace terravox
