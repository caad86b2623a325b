#include "platform/items/registered_types.hpp"

#include <algorithm>

namespace terravox {
namespace {

bool is_unregistered(const ItemType* type) {
  return type->item == nullptr;
}

bool by_name(const ItemType* first, const ItemType* second) {
  return first->name < second->name;
}

}  // namespace

std::span<const ItemType* const> RegisteredTypes::sorted() const {
  if (has_removals_ || !added_.empty()) take_in_changes();
  return sorted_;
}

void RegisteredTypes::take_in_changes() const {
  std::erase_if(added_, is_unregistered);
  std::ranges::sort(added_, by_name);
  added_.erase(std::ranges::unique(added_).begin(), added_.end());
  if (has_removals_) {
    // A type that was removed and added again since the last walk is still listed.
    std::erase_if(sorted_, is_unregistered);
    std::erase_if(added_, [this](const ItemType* type) { return std::ranges::binary_search(sorted_, type, by_name); });
    has_removals_ = false;
  }

  const auto old_size = static_cast<std::ptrdiff_t>(sorted_.size());
  sorted_.insert(sorted_.end(), added_.begin(), added_.end());
  added_.clear();
  std::inplace_merge(sorted_.begin(), sorted_.begin() + old_size, sorted_.end(), by_name);
}

}  // namespace terravox
