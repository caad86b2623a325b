#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace terravox {

/// The kind of a log line. `none` is a plain line without a label.
enum class LogLevel { none, error, warning, action, info, deprecated };

/// Takes each log line with its level, to write it wherever it belongs.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Both leave out the level "info", and write control characters as escapes. Only the file has time stamps.
LogSink make_stderr_log_sink();
/// Appends. Throws `StorageError` when the file cannot be opened.
LogSink make_file_log_sink(const std::filesystem::path& file);

/// The server's log. Without a sink, lines are dropped.
class Log {
 public:
  explicit Log(LogSink sink) : sink_(std::move(sink)) {}

  void write_log(LogLevel level, std::string_view line) {
    if (sink_) sink_(level, line);
  }

  template <typename... Arguments>
  void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write_log(LogLevel::error, fmt::format(format, std::forward<Arguments>(arguments)...));
  }

  template <typename... Arguments>
  void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write_log(LogLevel::warning, fmt::format(format, std::forward<Arguments>(arguments)...));
  }

  template <typename... Arguments>
  void action(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write_log(LogLevel::action, fmt::format(format, std::forward<Arguments>(arguments)...));
  }

  template <typename... Arguments>
  void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    write_log(LogLevel::info, fmt::format(format, std::forward<Arguments>(arguments)...));
  }

 private:
  LogSink sink_;
};

}  // namespace terravox
