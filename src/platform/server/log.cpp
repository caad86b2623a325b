/*
 * Builds the sinks that write log lines to standard error or to a file. Both wrap an spdlog logger
 * in a function that drops the level "info", puts a label before the line and escapes its control
 * characters; they differ in destination and pattern.
 */
#include "platform/server/log.hpp"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "support/errors.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

std::string_view label_of(LogLevel level) {
  switch (level) {
    case LogLevel::error:
      return "ERROR: ";
    case LogLevel::warning:
      return "WARNING: ";
    case LogLevel::action:
      return "ACTION: ";
    case LogLevel::deprecated:
      return "DEPRECATED: ";
    default:
      return "";
  }
}

/// Lines hold what players typed, which must neither forge a line of its own nor steer a terminal.
std::string escape_control_characters(std::string_view line) {
  std::string escaped;
  while (!line.empty()) {
    // A size of 0 means that an ordinary byte comes first: it is copied, the inner loop does
    // nothing, and the line still shortens by one, so the loop ends. A line feed between `a` and
    // `b` gives `a\x0ab`.
    const std::size_t size = control_character_size(line);
    if (size == 0) escaped += line.front();
    for (const char byte : line.substr(0, size)) escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    line.remove_prefix(std::max<std::size_t>(size, 1));
  }
  return escaped;
}

LogSink make_log_sink(spdlog::sink_ptr destination, std::string pattern) {
  const auto logger = std::make_shared<spdlog::logger>("terravox", std::move(destination));
  logger->set_pattern(std::move(pattern));
  // Lines of every level go out at spdlog's own `info`, so each one is flushed as it is written.
  logger->flush_on(spdlog::level::info);
  // The captured pointer keeps the logger alive for as long as a copy of the sink exists.
  return [logger](LogLevel level, std::string_view line) {
    if (level != LogLevel::info) logger->info("{}{}", label_of(level), escape_control_characters(line));
  };
}

}  // namespace

LogSink make_stderr_log_sink() {
  return make_log_sink(std::make_shared<spdlog::sinks::stderr_sink_mt>(), "%v");
}

LogSink make_file_log_sink(const std::filesystem::path& file) {
  try {
    return make_log_sink(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string()), "%Y-%m-%d %H:%M:%S %v");
  } catch (const spdlog::spdlog_ex& error) {
    throw StorageError(fmt::format("Cannot write the log: {}", error.what()));
  }
}

}  // namespace terravox
