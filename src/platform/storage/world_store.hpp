#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "support/function_ref.hpp"

namespace terravox {

/// What a record holds. A block is two records, so that a walking mob does not rewrite 4096 nodes.
/// The numbers are stored, so new kinds go at the end.
enum class RecordKind { world, block_nodes, block_contents, player, mod_store };

/// Makes a record's bytes from a copy of what it stores, on the store's worker or at once for a read of the record, so
/// that a step need not wait for the encoding. It touches nothing but what it holds, and may run more than once.
using RecordEncoder = std::function<std::string()>;

/// Makes the bytes of many records written together, each by its place among them, as a `RecordEncoder` does: the
/// copies of a checkpoint's thousand blocks share one, where each would otherwise wait in an encoder of its own.
class RecordBatch {
 public:
  virtual ~RecordBatch() = default;
  virtual std::string encode(std::size_t place) const = 0;
};

/// The world database: compressed, checksummed records of bytes. Every failure throws `StorageError`.
///
/// Writes are visible to `read` at once, but reach the disk only with the next `commit`, all or none of them.
/// Encoding what `write_later` is given, compressing and writing happen on a worker thread.
class WorldStore {
 public:
  /// Locks the world against other processes. Without a folder the records stay in memory.
  explicit WorldStore(const std::optional<std::filesystem::path>& world_folder);
  /// Finishes the commits under way, and drops what was written since.
  ~WorldStore();

  std::optional<std::string> read(RecordKind kind, std::string_view key);
  /// Hands the record's bytes to `decode`; false when there is no such record. A `StorageError` of `decode` comes out
  /// naming the record and the database, and stops all later commits as a damaged record does.
  bool read_into(RecordKind kind, std::string_view key, FunctionRef<void(std::string_view)> decode);
  /// The same as `read_into` for each key in turn, where `decode` is also given the key's place among them. The
  /// database reads those that it holds in one go, which costs much less than a read of each.
  void read_each_into(RecordKind kind, std::span<const std::string> keys,
                      FunctionRef<void(std::size_t place, std::string_view bytes)> decode);
  /// The same for a `decode` that gives the decoded record; nothing when there is no such record.
  template <typename Decode>
  auto read_decoded(RecordKind kind, std::string_view key, const Decode& decode)
      -> std::optional<std::invoke_result_t<const Decode&, std::string_view>>;
  void write(RecordKind kind, std::string_view key, std::string bytes);
  /// The same for bytes that `encode` makes later.
  void write_later(RecordKind kind, std::string_view key, RecordEncoder encode);
  /// The same for bytes that `batch` makes later for the record at `place`. The batch stays as it is from now on.
  void write_later(RecordKind kind, std::string_view key, std::shared_ptr<const RecordBatch> batch, std::size_t place);
  void erase(RecordKind kind, std::string_view key);
  /// Sorted.
  std::vector<std::string> keys(RecordKind kind);

  /// Returns at once; its failure is thrown by a later `commit` or `flush`. After any failure nothing is committed.
  void commit();
  /// Waits until every commit is on disk.
  void flush();

  /// The database's path, for messages.
  const std::string& database_name() const;

 private:
  struct Layers;

  void decode_record(RecordKind kind, std::string_view key, const std::string& bytes,
                     FunctionRef<void(std::string_view)> decode);

  std::unique_ptr<Layers> layers_;
};

template <typename Decode>
auto WorldStore::read_decoded(RecordKind kind, std::string_view key, const Decode& decode)
    -> std::optional<std::invoke_result_t<const Decode&, std::string_view>> {
  std::optional<std::invoke_result_t<const Decode&, std::string_view>> decoded;
  read_into(kind, key, [&](std::string_view bytes) { decoded.emplace(decode(bytes)); });
  return decoded;
}

}  // namespace terravox
