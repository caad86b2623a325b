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

  /// What the commits under way hold of the record, the newest first; nothing when none of them knows it.
  std::optional<std::optional<std::string>> in_commits(const RecordId& id,
                                                       const std::vector<CommitQueue::Unfinished>& commits) {
    for (auto commit = commits.rbegin(); commit != commits.rend(); ++commit) {
      if (const auto* written = std::get_if<CommitQueue::Commit>(&*commit)) {
        if (const auto* change = find_change(**written, id)) return bytes_of(*change);
      } else if (const auto* frame = find_entry(*std::get<CommitQueue::PackedCommit>(*commit), id)) {
        return noting_failure([&] { return unpacked(id, *frame); });
      }
    }
    return std::nullopt;
  }

  /// What `WorldStore::read` gives for each key, with one read of the medium for those that only it may know.
  std::vector<std::optional<std::string>> read_all(RecordKind kind, std::span<const std::string> keys) {
    // Taken before the medium is read, as for a single record.
    const std::vector<CommitQueue::Unfinished> unfinished = commits.unfinished();
    std::vector<std::optional<std::string>> found(keys.size());
    std::vector<RecordId> unknown;
    std::vector<std::size_t> unknown_places;
    for (std::size_t place = 0; place < keys.size(); ++place) {
      RecordId id{kind, keys[place]};
      if (const auto* change = uncommitted.find(id)) {
        found[place] = bytes_of(*change);
      } else if (auto bytes = in_commits(id, unfinished)) {
        found[place] = std::move(*bytes);
      } else {
        unknown.push_back(std::move(id));
        unknown_places.push_back(place);
      }
    }
    const std::vector<std::optional<std::string>> frames = noting_failure([&] { return medium->read_all(unknown); });
    for (std::size_t index = 0; index < unknown.size(); ++index) {
      found[unknown_places[index]] = noting_failure([&] { return unpacked(unknown[index], frames[index]); });
    }
    return found;
  }
};

WorldStore::WorldStore(const std::optional<std::filesystem::path>& world_folder)
    : layers_(new Layers{.medium = world_folder ? open_world_database(*world_folder) : make_memory_medium()}) {}

WorldStore::~WorldStore() = default;

std::optional<std::string> WorldStore::read(RecordKind kind, std::string_view key) {
  const RecordId id{kind, std::string(key)};
  if (const auto* change = layers_->uncommitted.find(id)) return bytes_of(*change);

  // Taken before the medium is read: a commit that finishes meanwhile is then seen in one or both.
  const std::vector<CommitQueue::Unfinished> commits = layers_->commits.unfinished();
  if (auto bytes = layers_->in_commits(id, commits)) return std::move(*bytes);
  return layers_->noting_failure([&] { return layers_->unpacked(id, layers_->medium->read(id)); });
}

bool WorldStore::read_into(RecordKind kind, std::string_view key, FunctionRef<void(std::string_view)> decode) {
  const std::optional<std::string> bytes = read(kind, key);
  if (!bytes) return false;

  decode_record(kind, key, *bytes, decode);
  return true;
}

void WorldStore::read_each_into(RecordKind kind, std::span<const std::string> keys,
                                FunctionRef<void(std::size_t place, std::string_view bytes)> decode) {
  const std::vector<std::optional<std::string>> found = layers_->read_all(kind, keys);
  for (std::size_t place = 0; place < keys.size(); ++place) {
    if (!found[place]) continue;
    decode_record(kind, keys[place], *found[place], [&](std::string_view bytes) { decode(place, bytes); });
  }
}

void WorldStore::decode_record(RecordKind kind, std::string_view key, const std::string& bytes,
                               FunctionRef<void(std::string_view)> decode) {
  layers_->noting_failure([&] {
    try {
      decode(bytes);
    } catch (const StorageError& error) {
      throw StorageError(
          fmt::format("{} cannot be read: {}", layers_->describe({kind, std::string(key)}), error.what()));
    }
  });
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
