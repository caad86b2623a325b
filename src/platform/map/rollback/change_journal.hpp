#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "support/function_ref.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// One change of a node, with all that it takes to undo it.
struct JournalEntry {
  struct StoredNode {
    std::string name;
    std::uint8_t param2 = 0;
  };

  NodePos pos;
  std::string actor;
  std::int64_t time = 0;
  StoredNode old_node;
  StoredNode new_node;
  /// The metadata and the timer that the old node had, encoded.
  std::string old_contents;
  bool is_reverted = false;
};

/// The recorded changes of a world, in order. They lie in the store in pages, and only the newest is in memory.
class ChangeJournal {
 public:
  enum class Walk { go_on, stop };

  explicit ChangeJournal(WorldStore& store);

  void append(JournalEntry entry);
  /// Goes back in time. An entry's number counts from 0 for the oldest.
  void walk_back(FunctionRef<Walk(const JournalEntry&, std::uint64_t number)> visit) const;
  void mark_reverted(const std::vector<std::uint64_t>& numbers);

  void save();

 private:
  using Page = std::vector<JournalEntry>;

  Page read_page(std::uint64_t page_number) const;
  void write_page(std::uint64_t page_number, const Page& page);

  WorldStore& store_;
  std::uint64_t full_page_count_ = 0;
  Page open_page_;
  bool has_unsaved_changes_ = false;
};

}  // namespace terravox
