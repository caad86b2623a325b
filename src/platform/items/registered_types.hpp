#pragma once

#include <span>
#include <vector>

#include "platform/items/item_type.hpp"

namespace terravox {

/// The registered item types, sorted by name. A game registers thousands of them in a row and walks them now and
/// then, so a registration only notes the type, and the next walk sorts what was noted and merges it in.
class RegisteredTypes {
 public:
  /// For a type that has just come to have a definition.
  void add(const ItemType& type) { added_.push_back(&type); }
  /// For a type that has just lost its definition.
  void remove() { has_removals_ = true; }

  /// The types that have a definition now. Valid until the next registration.
  std::span<const ItemType* const> sorted() const;

 private:
  void take_in_changes() const;

  mutable std::vector<const ItemType*> sorted_;
  mutable std::vector<const ItemType*> added_;
  mutable bool has_removals_ = false;
};

}  // namespace terravox
