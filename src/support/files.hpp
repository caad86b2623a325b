#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace terravox {

/// A whole file, or the system's reason why it could not be read.
struct FileContents {
  std::string bytes;
  std::error_code error;
};

FileContents read_file(const std::filesystem::path& path);

/// Writes a temporary file beside the target, syncs it and renames it, so a crash or a full disk keeps the old file.
[[nodiscard]] std::error_code write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace terravox
