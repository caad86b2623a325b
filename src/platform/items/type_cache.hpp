#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/items/item_table.hpp"

namespace terravox {

/// Facts derived from item types, worked out once each and again when the registry changes.
/// It is how a hot path avoids looking at names and groups: `facts_.of(*node.type).is_water`.
template <typename Facts>
class TypeCache {
 public:
  TypeCache(const ItemTable& items, std::function<Facts(const ItemType&)> derive)
      : items_(&items), derive_(std::move(derive)) {}

  Facts of(const ItemType& type) const {
    if (revision_ == items_->revision() && type.index < facts_.size() && facts_[type.index]) {
      return *facts_[type.index];
    }
    return derive_and_keep(type);
  }

 private:
  Facts derive_and_keep(const ItemType& type) const {
    if (revision_ != items_->revision()) facts_.clear();
    revision_ = items_->revision();
    Facts facts = derive_(type);
    if (type.index >= facts_.size()) facts_.resize(type.index + 1);
    facts_[type.index] = facts;
    return facts;
  }

  const ItemTable* items_;
  std::function<Facts(const ItemType&)> derive_;
  mutable std::vector<std::optional<Facts>> facts_;
  mutable std::uint64_t revision_ = 0;
};

}  // namespace terravox
