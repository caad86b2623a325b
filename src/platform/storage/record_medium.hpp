#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/world_store.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// Names one record: its kind and its key within that kind.
struct RecordId {
  RecordKind kind;
  std::string key;

  friend auto operator<=>(const RecordId&, const RecordId&) = default;
};

/// The new bytes of each record, or nothing for one that is erased.
using RecordChanges = std::map<RecordId, std::optional<std::string>>;

/// Where committed records rest. One thread may read while another applies changes. Failures throw `StorageError`.
class RecordMedium {
 public:
  virtual ~RecordMedium() = default;

  /// The database's path, or a word for records in memory.
  virtual const std::string& medium_name() const = 0;

  virtual std::optional<std::string> read(const RecordId& id) = 0;
  /// Those of `read` for each record in turn. A database answers them in one go, much quicker than one by one.
  virtual std::vector<std::optional<std::string>> read_all(std::span<const RecordId> ids) = 0;
  virtual NameSet keys(RecordKind kind) = 0;
  /// All of them or none.
  virtual void apply(const RecordChanges& changes) = 0;
};

std::unique_ptr<RecordMedium> make_memory_medium();

/// Opens or creates the database in a world folder, and locks the folder.
std::unique_ptr<RecordMedium> open_world_database(const std::filesystem::path& folder);

}  // namespace terravox
