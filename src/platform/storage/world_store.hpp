#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace terravox {

/// What a record holds. A block is two records, so that a walking mob does not rewrite 4096 nodes.
/// The numbers are stored, so new kinds go at the end.
enum class RecordKind { world, block_nodes, block_contents, player, mod_store };

/// The world database: compressed, checksummed records of bytes. Every failure throws `StorageError`.
///
/// Writes are visible to `read` at once, but reach the disk only with the next `commit`, all or none of them.
/// Compressing and writing happen on a worker thread.
class WorldStore {
 public:
  /// Locks the world against other processes. Without a folder the records stay in memory.
  explicit WorldStore(const std::optional<std::filesystem::path>& world_folder);
  /// Finishes the commits under way, and drops what was written since.
  ~WorldStore();

  std::optional<std::string> read(RecordKind kind, std::string_view key);
  void write(RecordKind kind, std::string_view key, std::string bytes);
  void erase(RecordKind kind, std::string_view key);
  /// Sorted.
  std::vector<std::string> keys(RecordKind kind);

  /// Returns at once; its failure is thrown by a later `commit` or `flush`. After any failure nothing is committed.
  void commit();
  /// Waits until every commit is on disk.
  void flush();

 private:
  struct Layers;
  std::unique_ptr<Layers> layers_;
};

}  // namespace terravox
