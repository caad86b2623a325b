#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/storage/record_medium.hpp"
#include "platform/storage/sqlite.hpp"
#include "support/errors.hpp"
#include "support/files.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

constexpr std::string_view database_name = "world.sqlite";
/// "TVOX", in the header of every world database.
constexpr int application_id = 0x54564f58;
/// Covers the table and the layout of every record in it.
constexpr int format_version = 1;
/// What the write-ahead log is cut back to after an unusually large commit.
constexpr int max_idle_log_bytes = 16 << 20;

const std::filesystem::path& created(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw StorageError(fmt::format("Cannot create the world folder {}: {}", folder.string(), error.message()));
  return folder;
}

/// Keeps other processes out of a folder. The system lifts it when the process dies, so it is never stale.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder) : descriptor_(folder, O_RDONLY | O_DIRECTORY) {
    if (descriptor_ && ::flock(descriptor_.number(), LOCK_EX | LOCK_NB) == 0) return;

    const std::error_code error = last_system_error();
    if (error == std::errc::operation_would_block) {
      throw StorageError(fmt::format("The world {} is in use by another process", folder.string()));
    }
    throw StorageError(fmt::format("Cannot lock the world folder {}: {}", folder.string(), error.message()));
  }

 private:
  FileDescriptor descriptor_;
};

void check_format(SqliteConnection& connection) {
  if (connection.query_integer("PRAGMA application_id") != application_id) {
    connection.fail("is damaged, or belongs to another program");
  }
  const std::int64_t version = connection.query_integer("PRAGMA user_version");
  if (version == format_version) return;
  if (version > 0 && is_later_format(static_cast<std::uint64_t>(version), format_version)) {
    connection.fail(fmt::format("has the newer format {}; this program reads format {}", version, format_version));
  }
  connection.fail(fmt::format("is damaged: its format number {} is unknown", version));
}

void create_schema(SqliteConnection& connection) {
  connection.in_transaction([&] {
    connection.execute(fmt::format("PRAGMA application_id = {}", application_id));
    connection.execute(fmt::format("PRAGMA user_version = {}", format_version));
    connection.execute(
        "CREATE TABLE records (kind INTEGER NOT NULL, key BLOB NOT NULL, bytes BLOB NOT NULL, "
        "PRIMARY KEY (kind, key))");
  });
}

/// The database's own files: the journals that SQLite keeps beside it.
bool belongs_to_database(const std::filesystem::path& file) {
  return file.filename().string().starts_with(database_name);
}

/// An empty database in a folder that holds other files has lost its world: generating a new one would cover up the
/// loss, and the files beside it would describe a world that is gone.
void refuse_emptied_database(const std::filesystem::path& folder) {
  const std::filesystem::path database = folder / database_name;
  std::error_code error;
  if (std::filesystem::file_size(database, error) != 0 || error) return;

  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!belongs_to_database(entry.path())) {
      throw StorageError(
          fmt::format("The world database {} is empty, but its folder holds the files of a world", database.string()));
    }
  }
}

/// Nothing is written to the file before it is known to be empty or a world that this program understands.
SqliteConnection connect(const std::filesystem::path& folder) {
  SqliteConnection connection(folder / database_name);
  const bool is_new = connection.query_integer("SELECT count(*) FROM sqlite_master") == 0;
  if (!is_new) check_format(connection);

  connection.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cell_size_check = ON");
  connection.execute(fmt::format("PRAGMA journal_size_limit = {}", max_idle_log_bytes));
  if (is_new) create_schema(connection);
  return connection;
}

/// The connection that may find the world new.
SqliteConnection connect_first(const std::filesystem::path& folder) {
  refuse_emptied_database(folder);
  return connect(folder);
}

/// Reading has a connection of its own: with a write-ahead log it never waits for a commit.
class WorldDatabase final : public RecordMedium {
 public:
  explicit WorldDatabase(const std::filesystem::path& folder)
      : lock_(created(folder)),
        writer_(connect_first(folder)),
        reader_(connect(folder)),
        name_((folder / database_name).string()) {}

  const std::string& medium_name() const override { return name_; }

  std::optional<std::string> read(const RecordId& id) override {
    std::optional<std::string> bytes;
    select_bytes_.query([&] { bytes = select_bytes_.bytes(); }, static_cast<int>(id.kind), id.key);
    return bytes;
  }

  std::vector<std::optional<std::string>> read_all(std::span<const RecordId> ids) override {
    std::vector<std::optional<std::string>> found;
    if (ids.empty()) return found;
    found.reserve(ids.size());
    reader_.in_read_transaction([&] {
      for (const RecordId& id : ids) found.push_back(read(id));
    });
    return found;
  }

  NameSet keys(RecordKind kind) override {
    NameSet found;
    select_keys_.query([&] { found.insert(select_keys_.bytes()); }, static_cast<int>(kind));
    return found;
  }

  void apply(const RecordChanges& changes) override {
    writer_.in_transaction([&] {
      for (const auto& [id, bytes] : changes) {
        if (bytes) {
          put_.run(static_cast<int>(id.kind), id.key, *bytes);
        } else {
          erase_.run(static_cast<int>(id.kind), id.key);
        }
      }
    });
  }

 private:
  FolderLock lock_;
  SqliteConnection writer_;
  SqliteConnection reader_;
  std::string name_;
  SqliteStatement put_{writer_,
                       "INSERT INTO records VALUES (?1, ?2, ?3) ON CONFLICT (kind, key) DO UPDATE SET bytes = ?3"};
  SqliteStatement erase_{writer_, "DELETE FROM records WHERE kind = ? AND key = ?"};
  SqliteStatement select_bytes_{reader_, "SELECT bytes FROM records WHERE kind = ? AND key = ?"};
  SqliteStatement select_keys_{reader_, "SELECT key FROM records WHERE kind = ?"};
};

}  // namespace

std::unique_ptr<RecordMedium> open_world_database(const std::filesystem::path& folder) {
  return std::make_unique<WorldDatabase>(folder);
}

}  // namespace terravox
