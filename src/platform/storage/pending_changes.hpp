#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <tsl/robin_map.h>

#include "platform/storage/pending_record.hpp"
#include "platform/storage/record_medium.hpp"

namespace terravox {

/// The records written since the last commit, in the order of their writes: a later change of a record overrides an
/// earlier one wherever they are read.
///
/// A checkpoint writes thousands of records, each once, and reads none of them before it commits: so a write only
/// appends, and the index by name that reads need takes in the writes since the last read at the next one. The
/// medium applies a commit all at once, so their order is not stored.
class PendingChanges {
 public:
  /// The new record, or nothing for one that is erased.
  using Change = std::optional<PendingRecord>;

  struct Entry {
    RecordId id;
    Change change;
  };

  /// What a commit hands on, in order.
  using Entries = std::vector<Entry>;

  void set(RecordId id, Change change);
  /// The last change of the record; null when it was neither written nor erased.
  const Change* find(const RecordId& id);
  const Entries& entries() const { return entries_; }

  /// All the changes, leaving none, with room for as many as were taken.
  Entries take();

 private:
  struct IdHash {
    std::size_t operator()(const RecordId& id) const;
  };

  Entries entries_;
  /// Where the last change of each record among the first `indexed_count_` is.
  tsl::robin_map<RecordId, std::size_t, IdHash> index_;
  std::size_t indexed_count_ = 0;
};

/// The last change of the record among changes that were taken, or null. A walk through all of them: only the few
/// reads of the records that a commit holds while the worker packs it come here.
const PendingChanges::Change* find_change(const PendingChanges::Entries& entries, const RecordId& id);

}  // namespace terravox
