#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "support/function_ref.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace terravox {

/// A connection to an SQLite file, for one thread at a time. Every failure throws `StorageError`.
class SqliteConnection {
 public:
  /// Creates the file if need be.
  explicit SqliteConnection(std::filesystem::path file);

  void execute(const std::string& sql);
  /// The first column of the first row.
  std::int64_t query_integer(std::string_view sql);
  /// Commits what the work did, or rolls it back when it throws.
  void in_transaction(FunctionRef<void()> work);
  /// Runs the reads of `work` on one view of the file, which takes the file's locks once rather than for each read.
  void in_read_transaction(FunctionRef<void()> work);

  /// Throws, saying of the file that it has this problem.
  [[noreturn]] void fail(std::string_view problem) const;

 private:
  friend class SqliteStatement;

  void run_transaction(const std::string& begin, FunctionRef<void()> work);
  void check(int result) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// A prepared statement. It must go before its connection does.
class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, std::string_view sql);

  /// Binds the arguments, which are integers and strings of bytes, and runs to the end.
  /// `on_row` reads the first column of each row with `integer` or `bytes`.
  template <typename... Arguments>
  void query(FunctionRef<void()> on_row, const Arguments&... arguments) {
    reset();
    [[maybe_unused]] int position = 0;
    (bind(++position, arguments), ...);
    while (next_row()) on_row();
  }

  template <typename... Arguments>
  void run(const Arguments&... arguments) {
    query([] {}, arguments...);
  }

  std::int64_t integer() const;
  std::string bytes() const;

 private:
  void reset();
  void bind(int position, int number);
  void bind(int position, const std::string& bytes);
  bool next_row();

  SqliteConnection& connection_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace terravox
