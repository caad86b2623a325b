#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace terravox {

/// An open file or folder of the operating system, closed when this goes.
class FileDescriptor {
 public:
  /// The flags are those of `open`. After a failure it tests false, and `last_system_error` tells why.
  FileDescriptor(const std::filesystem::path& path, int flags);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

/// Why this thread's last system call failed.
std::error_code last_system_error();

/// A name that stays inside the folder it is joined to.
bool is_plain_file_name(std::string_view name);

/// A whole file, or the system's reason why it could not be read.
struct FileContents {
  std::string bytes;
  std::error_code error;
};

FileContents read_file(const std::filesystem::path& path);

/// True only when the system says that nothing has this name, not when it cannot tell: a look that spares reading the
/// many files that a missing folder cannot hold.
bool is_missing(const std::filesystem::path& path);

/// Writes a temporary file beside the target, syncs it and renames it, so a crash or a full disk keeps the old file.
[[nodiscard]] std::error_code write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace terravox
