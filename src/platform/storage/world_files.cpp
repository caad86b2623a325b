/*
 * Reads and replaces whole files by plain name, in the world folder or, when the folder path is
 * empty, in a map in memory. Both ways check the name first, so that no path can lead out of the
 * folder.
 */
#include "platform/storage/world_files.hpp"

namespace terravox {

WorldFiles::WorldFiles(std::optional<std::filesystem::path> folder) : folder_(std::move(folder).value_or("")) {}

FileContents WorldFiles::read_world_file(std::string_view name) const {
  if (!is_plain_file_name(name)) return {.error = std::make_error_code(std::errc::invalid_argument)};
  if (!folder_.empty()) return read_file(folder_ / name);

  if (const std::string* bytes = find_entry(files_in_memory_, name)) return {.bytes = *bytes};
  return {.error = std::make_error_code(std::errc::no_such_file_or_directory)};
}

std::error_code WorldFiles::write_world_file(std::string_view name, std::string_view bytes) {
  const std::error_code error = write(name, bytes);
  // Counts every kind of failure, including a bad name and a refused write.
  if (error) ++failed_write_count_;
  return error;
}

std::error_code WorldFiles::write(std::string_view name, std::string_view bytes) {
  if (!is_plain_file_name(name)) return std::make_error_code(std::errc::invalid_argument);
  if (refuses_writes_) return std::make_error_code(std::errc::read_only_file_system);
  if (!folder_.empty()) return write_file_atomically(folder_ / name, bytes);

  // Replaces the earlier contents, as on disk.
  files_in_memory_[std::string(name)] = bytes;
  return {};
}

}  // namespace terravox
