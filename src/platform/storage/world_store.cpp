#include "platform/storage/world_store.hpp"

#include <utility>

#include <fmt/format.h>

#include "platform/storage/commit_queue.hpp"
#include "platform/storage/record_packing.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

std::string_view title_of(RecordKind kind) {
  switch (kind) {
    case RecordKind::block_nodes:
    case RecordKind::block_contents:
      return "block";
    case RecordKind::player:
      return "player";
    case RecordKind::mod_store:
      return "mod store";
    default:
      return "record";
  }
}

template <typename Changes>
void apply_to_keys(const Changes& changes, RecordKind kind, NameSet& keys) {
  for (const auto& [id, record] : changes) {
    if (id.kind != kind) continue;
    if (record) {
      keys.insert(id.key);
    } else {
      keys.erase(id.key);
    }
  }
}

std::optional<std::string> bytes_of(const std::optional<PendingRecord>& record) {
  return record ? std::optional(record->bytes()) : std::nullopt;
}

}  // namespace

/// A record's newest bytes are in the first of these that knows it: `uncommitted`, `commits`, `medium`.
struct WorldStore::Layers {
  std::unique_ptr<RecordMedium> medium;
  CommitQueue commits{*medium};
  PendingChanges uncommitted;
  RecordUnpacker unpacker;
  /// Set once a read has failed: a world that is damaged is not written to.
  std::exception_ptr read_failure;

  std::optional<std::string> unpacked(const RecordId& id, const std::optional<std::string>& frame) {
    if (!frame) return std::nullopt;
    if (auto bytes = unpacker.unpack(*frame)) return bytes;
    throw StorageError(fmt::format("{} is damaged", describe(id)));
  }

  std::string describe(const RecordId& id) const {
    return fmt::format("The stored {} {} in the world database {}", title_of(id.kind), describe_value(id.key),
                       medium->medium_name());
  }

  auto noting_failure(const auto& read) {
    try {
      return read();
    } catch (const StorageError&) {
      read_failure = std::current_exception();
      throw;
    }
  }
};

WorldStore::WorldStore(const std::optional<std::filesystem::path>& world_folder)
    : layers_(new Layers{.medium = world_folder ? open_world_database(*world_folder) : make_memory_medium()}) {}

WorldStore::~WorldStore() = default;

std::optional<std::string> WorldStore::read(RecordKind kind, std::string_view key) {
  const RecordId id{kind, std::string(key)};
  if (const auto* change = layers_->uncommitted.find(id)) return bytes_of(*change);

  const std::vector<CommitQueue::Unfinished> commits = layers_->commits.unfinished();
  for (auto commit = commits.rbegin(); commit != commits.rend(); ++commit) {
    if (const auto* written = std::get_if<CommitQueue::Commit>(&*commit)) {
      if (const auto* change = find_change(**written, id)) return bytes_of(*change);
    } else if (const auto* frame = find_entry(*std::get<CommitQueue::PackedCommit>(*commit), id)) {
      return layers_->noting_failure([&] { return layers_->unpacked(id, *frame); });
    }
  }
  return layers_->noting_failure([&] { return layers_->unpacked(id, layers_->medium->read(id)); });
}

bool WorldStore::read_into(RecordKind kind, std::string_view key, FunctionRef<void(std::string_view)> decode) {
  const std::optional<std::string> bytes = read(kind, key);
  if (!bytes) return false;

  layers_->noting_failure([&] {
    try {
      decode(*bytes);
    } catch (const StorageError& error) {
      throw StorageError(
          fmt::format("{} cannot be read: {}", layers_->describe({kind, std::string(key)}), error.what()));
    }
  });
  return true;
}

void WorldStore::write(RecordKind kind, std::string_view key, std::string bytes) {
  // It may wait for seconds among thousands of others, and a text that has grown has up to half its room to spare.
  bytes.shrink_to_fit();
  layers_->uncommitted.set({kind, std::string(key)}, PendingRecord(std::move(bytes)));
}

void WorldStore::write_later(RecordKind kind, std::string_view key, RecordEncoder encode) {
  layers_->uncommitted.set({kind, std::string(key)}, PendingRecord(std::move(encode)));
}

void WorldStore::write_later(RecordKind kind, std::string_view key, std::shared_ptr<const RecordBatch> batch,
                             std::size_t place) {
  layers_->uncommitted.set({kind, std::string(key)}, PendingRecord(std::move(batch), place));
}

void WorldStore::erase(RecordKind kind, std::string_view key) {
  layers_->uncommitted.set({kind, std::string(key)}, std::nullopt);
}

std::vector<std::string> WorldStore::keys(RecordKind kind) {
  // Taken first: a commit that finishes meanwhile is then seen twice rather than not at all.
  const std::vector<CommitQueue::Unfinished> commits = layers_->commits.unfinished();
  NameSet keys = layers_->noting_failure([&] { return layers_->medium->keys(kind); });
  for (const CommitQueue::Unfinished& commit : commits) {
    std::visit([&](const auto& changes) { apply_to_keys(*changes, kind, keys); }, commit);
  }
  apply_to_keys(layers_->uncommitted.entries(), kind, keys);
  return {keys.begin(), keys.end()};
}

void WorldStore::commit() {
  if (layers_->read_failure) std::rethrow_exception(layers_->read_failure);
  layers_->commits.push(std::make_shared<const PendingChanges::Entries>(layers_->uncommitted.take()));
}

void WorldStore::flush() {
  layers_->commits.wait_until_empty();
}

const std::string& WorldStore::database_name() const {
  return layers_->medium->medium_name();
}

}  // namespace terravox
