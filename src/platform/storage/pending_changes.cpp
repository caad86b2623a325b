#include "platform/storage/pending_changes.hpp"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace terravox {

void PendingChanges::set(RecordId id, Change change) {
  entries_.push_back({std::move(id), std::move(change)});
}

const PendingChanges::Change* PendingChanges::find(const RecordId& id) {
  for (; indexed_count_ < entries_.size(); ++indexed_count_) {
    index_.insert_or_assign(entries_[indexed_count_].id, indexed_count_);
  }
  const auto found = index_.find(id);
  return found == index_.end() ? nullptr : &entries_[found->second].change;
}

PendingChanges::Entries PendingChanges::take() {
  Entries taken = std::exchange(entries_, {});
  entries_.reserve(taken.size());
  index_.clear();
  indexed_count_ = 0;
  return taken;
}

std::size_t PendingChanges::IdHash::operator()(const RecordId& id) const {
  // Kinds are few, and records of two kinds often share a key: a block's cells and contents.
  return std::hash<std::string_view>()(id.key) ^ static_cast<std::size_t>(id.kind);
}

const PendingChanges::Change* find_change(const PendingChanges::Entries& entries, const RecordId& id) {
  // Newest first, since a later change of a record overrides an earlier one.
  const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                  [&](const PendingChanges::Entry& entry) { return entry.id == id; });
  return found == entries.rend() ? nullptr : &found->change;
}

}  // namespace terravox
