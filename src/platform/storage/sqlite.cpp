/*
 * Wraps SQLite's C calls so that a failing result code becomes a `StorageError` naming the file
 * and the problem. A connection owns the handle and runs transactions; a statement is prepared
 * once and then run many times through `query`, which resets it, binds the arguments and steps
 * through the rows. Statements report their errors through their connection, to which they hold a
 * reference.
 */
#include "platform/storage/sqlite.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include "support/errors.hpp"

namespace terravox {
namespace {

/// Only an outside tool that has the file open can make a connection wait.
constexpr int busy_timeout_milliseconds = 5000;

std::string_view problem_of(int result) {
  switch (result) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "is damaged";
    case SQLITE_FULL:
      return "cannot be written because the disk is full";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return "cannot be opened for writing";
    case SQLITE_BUSY:
      return "is in use by another program";
    default:
      return "cannot be read or written";
  }
}

}  // namespace

SqliteConnection::SqliteConnection(std::filesystem::path file)
    : file_(std::move(file)), handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(std::filesystem::absolute(file_).c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check, because a failed open usually leaves a handle too: it must be closed,
  // and the error message is read from it.
  handle_.reset(opened);
  check(result);

  // SQLite opens a write-protected file for reading without a word.
  if (sqlite3_db_readonly(opened, "main") != 0) fail(problem_of(SQLITE_READONLY));
  check(sqlite3_busy_timeout(opened, busy_timeout_milliseconds));
}

void SqliteConnection::execute(const std::string& sql) {
  check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

// Stays 0 when the query gives no row.
std::int64_t SqliteConnection::query_integer(std::string_view sql) {
  SqliteStatement statement(*this, sql);
  std::int64_t answer = 0;
  statement.query([&] { answer = statement.integer(); });
  return answer;
}

void SqliteConnection::in_transaction(FunctionRef<void()> work) {
  run_transaction("BEGIN IMMEDIATE", work);
}

void SqliteConnection::in_read_transaction(FunctionRef<void()> work) {
  // Deferred: it takes no lock for writing.
  run_transaction("BEGIN DEFERRED", work);
}

void SqliteConnection::run_transaction(const std::string& begin, FunctionRef<void()> work) {
  // Outside the `try`: when the transaction does not begin, there is nothing to roll back. A
  // failed COMMIT, in contrast, does reach the rollback.
  execute(begin);
  try {
    work();
    execute("COMMIT");
  } catch (...) {
    // Unchecked, because after some failures SQLite has rolled back by itself.
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqliteConnection::fail(std::string_view problem) const {
  throw StorageError(fmt::format("The world database {} {}", file_.string(), problem));
}

void SqliteConnection::check(int result) const {
  if (result != SQLITE_OK) fail(fmt::format("{} ({})", problem_of(result), sqlite3_errmsg(handle_.get())));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : connection_(connection), handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  connection_.check(
      sqlite3_prepare_v2(connection_.handle_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
  handle_.reset(prepared);
}

std::int64_t SqliteStatement::integer() const {
  return sqlite3_column_int64(handle_.get(), 0);
}

// Copies, since SQLite's pointer holds only until the next step or reset. An empty blob comes as a
// null pointer with length 0, which makes an empty string.
std::string SqliteStatement::bytes() const {
  const auto* start = static_cast<const char*>(sqlite3_column_blob(handle_.get(), 0));
  return {start, start + sqlite3_column_bytes(handle_.get(), 0)};
}

// The result is ignored because it only repeats the error of the last step, which `next_row` has
// already thrown. Without a reset, SQLite refuses to bind to a statement that has been stepped.
void SqliteStatement::reset() {
  sqlite3_reset(handle_.get());
}

void SqliteStatement::bind(int position, int number) {
  connection_.check(sqlite3_bind_int(handle_.get(), position, number));
}

void SqliteStatement::bind(int position, const std::string& bytes) {
  // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the bytes must outlive the
  // stepping. `query` ensures this by holding its arguments by reference until the last row.
  connection_.check(sqlite3_bind_blob64(handle_.get(), position, bytes.data(), bytes.size(), SQLITE_STATIC));
}

bool SqliteStatement::next_row() {
  const int result = sqlite3_step(handle_.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) connection_.check(result);
  return result == SQLITE_ROW;
}

}  // namespace terravox
