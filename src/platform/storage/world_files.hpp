#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "support/files.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The game's own files in the world folder, read and replaced whole. A world in memory keeps them in memory.
class WorldFiles {
 public:
  explicit WorldFiles(std::optional<std::filesystem::path> folder);

  /// For messages; empty for a world in memory.
  const std::filesystem::path& world_folder() const { return folder_; }

  /// A name is that of a file directly in the folder; any other gives an error.
  FileContents read_world_file(std::string_view name) const;
  /// On any failure the old file stays as it was.
  [[nodiscard]] std::error_code write_world_file(std::string_view name, std::string_view bytes);

  /// Makes every later write fail, for a world that has turned out to be damaged.
  void refuse_writes() { refuses_writes_ = true; }
  /// Of the whole run, so that a span of it can tell whether a file was left unwritten.
  int failed_write_count() const { return failed_write_count_; }

 private:
  std::error_code write(std::string_view name, std::string_view bytes);

  std::filesystem::path folder_;
  NameMap<std::string> files_in_memory_;
  bool refuses_writes_ = false;
  int failed_write_count_ = 0;
};

}  // namespace terravox
