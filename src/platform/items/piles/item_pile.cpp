/*
 * Keeps a stack of one item consistent while its count, wear and item change. A pile whose count
 * falls below 1 is reset as a whole, so type, wear and metadata vanish together. The setters do
 * nothing to a pile without a type, so the type has to be set first. `pile_take` and `pile_add`
 * move items between piles and carry wear and metadata along.
 */
#include "platform/items/piles/item_pile.hpp"

#include <algorithm>

#include "platform/items/definitions/item_type_def.hpp"
#include "platform/items/piles/item_string.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// `pile_item_name` returns a reference, so the empty name needs an object that outlives the pile.
const std::string empty_pile_name;

}  // namespace

ItemPile::ItemPile(const ItemType& type, int count, int wear) {
  if (count < 1 || type.resolved->name.empty()) return;

  type_ = type.resolved;
  pile_set_count(count);
  pile_set_wear(wear);
}

const std::string& ItemPile::pile_item_name() const {
  return type_ ? type()->name : empty_pile_name;
}

int ItemPile::pile_max_count() const {
  const ItemTypeDef* definition = pile_definition();
  return definition ? std::clamp(definition->max_pile_size, 1, max_item_count) : default_max_pile_size;
}

int ItemPile::pile_room_left() const {
  return std::max(0, pile_max_count() - count_);
}

int ItemPile::room_for(const ItemPile& other) const {
  if (pile_is_empty()) return other.pile_max_count();
  return stacks_with(other) ? pile_room_left() : 0;
}

void ItemPile::pile_set_count(int count) {
  if (count < 1) {
    pile_clear();
  } else if (type_) {
    count_ = std::min(count, max_item_count);
  }
}

void ItemPile::pile_set_wear(int wear) {
  if (type_) wear_ = std::clamp(wear, 0, max_wear);
}

void ItemPile::pile_set_item_name(const ItemType& type) {
  if (type.resolved->name.empty()) {
    pile_clear();
  } else if (type_) {
    type_ = type.resolved;
  }
}

void ItemPile::pile_add_wear(double amount) {
  const ItemTypeDef* definition = pile_definition();
  if (!definition || definition->item_kind != ItemKind::tool) return;

  const int added = truncate_to_int(amount);
  // At wear 65530, adding 5 leaves the pile at 65535 and adding 6 empties it. Comparing with the
  // room left avoids an int overflow for a huge amount.
  if (added > max_wear - wear_) {
    pile_clear();
  } else {
    pile_set_wear(wear_ + added);
  }
}

ItemPile ItemPile::pile_take(int count) {
  if (count < 1) return {};
  if (count >= count_) return std::exchange(*this, {});

  count_ -= count;
  return with_count(count);
}

ItemPile ItemPile::pile_add(ItemPile other) {
  // With a maximum of 64, a pile of 60 offered 10 takes 4 and returns 6.
  const int added = std::min(other.count_, room_for(other));
  if (added == 0) return other;

  if (pile_is_empty()) {
    *this = other.pile_take(added);
  } else {
    count_ += added;
    other.pile_set_count(other.count_ - added);
  }
  return other;
}

ItemPile ItemPile::with_count(int count) const {
  ItemPile pile = *this;
  pile.pile_set_count(count);
  return pile;
}

bool ItemPile::stacks_with(const ItemPile& other) const {
  // Both types are read through `type()`, so piles made before an alias was defined still stack
  // with its target's.
  return type() == other.type() && wear_ == other.wear_ && metadata_ == other.metadata_;
}

std::string ItemPile::pile_to_text() const {
  return format_item_string(*this);
}

bool operator==(const ItemPile& a, const ItemPile& b) {
  return a.count_ == b.count_ && a.stacks_with(b);
}

}  // namespace terravox
