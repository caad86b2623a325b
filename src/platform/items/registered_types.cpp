/*
 * Keeps item types in name order, doing the work only when the list is read. Additions pile up in
 * one list and removals raise a flag; the next walk drops types without a definition, sorts the
 * additions and merges them in. This happens inside a const call, so even a read can move the list
 * and end earlier spans.
 */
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

/// Registration leaves long runs in order, such as the carved shapes of every block, so the runs are merged rather
/// than everything sorted afresh.
void sort_by_merging_runs(std::vector<const ItemType*>& types) {
  std::vector<std::size_t> run_starts;
  for (std::size_t index = 0; index < types.size(); ++index) {
    // A name equal to the one before continues the run; only a smaller one starts a new run.
    if (index == 0 || by_name(types[index], types[index - 1])) run_starts.push_back(index);
  }
  run_starts.push_back(types.size());

  std::vector<const ItemType*> merged(types.size());
  while (run_starts.size() > 2) {
    std::vector<std::size_t> merged_starts;
    // Starts 0, 4, 6 and 9 stand for three runs: the first two merge into 0 to 6, the third has no
    // partner and is copied, which leaves 0, 6 and 9, and after the next pass 0 and 9.
    for (std::size_t run = 0; run + 1 < run_starts.size(); run += 2) {
      const auto first = types.begin() + static_cast<std::ptrdiff_t>(run_starts[run]);
      const auto middle = types.begin() + static_cast<std::ptrdiff_t>(run_starts[run + 1]);
      const auto last =
          run + 2 < run_starts.size() ? types.begin() + static_cast<std::ptrdiff_t>(run_starts[run + 2]) : middle;
      std::merge(first, middle, middle, last, merged.begin() + (first - types.begin()), by_name);
      merged_starts.push_back(run_starts[run]);
    }
    merged_starts.push_back(types.size());
    types.swap(merged);
    run_starts = std::move(merged_starts);
  }
}

}  // namespace

std::span<const ItemType* const> RegisteredTypes::sorted() const {
  if (has_removals_ || !added_.empty()) take_in_changes();
  return sorted_;
}

void RegisteredTypes::take_in_changes() const {
  std::erase_if(added_, is_unregistered);
  sort_by_merging_runs(added_);
  added_.erase(std::unique(added_.begin(), added_.end()), added_.end());
  if (has_removals_) {
    // A type that was removed and added again since the last walk is still listed.
    std::erase_if(sorted_, is_unregistered);
    // This must follow the erasure from the sorted list: the search goes by name, so an
    // unregistered entry would hide an added type of the same name.
    std::erase_if(added_, [this](const ItemType* type) {
      return std::binary_search(sorted_.begin(), sorted_.end(), type, by_name);
    });
    has_removals_ = false;
  }

  const auto old_size = static_cast<std::ptrdiff_t>(sorted_.size());
  sorted_.insert(sorted_.end(), added_.begin(), added_.end());
  added_.clear();
  std::inplace_merge(sorted_.begin(), sorted_.begin() + old_size, sorted_.end(), by_name);
}

}  // namespace terravox
