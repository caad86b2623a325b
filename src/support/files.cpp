/*
 * Wraps the system's file calls so that failures come back as error codes rather than exceptions.
 * Reading and writing both loop until the whole content has passed, holding the file through a
 * `FileDescriptor` that closes it on every return. A replacement goes through a fixed order:
 * write, sync, rename, then sync the folder.
 */
#include "support/files.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace terravox {
namespace {

/// Narrowed by the process's umask.
constexpr mode_t new_file_mode = 0666;
constexpr std::size_t read_size = 16384;

std::error_code write_and_sync(const std::filesystem::path& path, std::string_view bytes) {
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file) return last_system_error();

  // A write may take only part of the bytes, so the rest is offered again; a call interrupted by a
  // signal is repeated.
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return last_system_error();
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  // The result is built before the destructor closes the file, so closing cannot change the
  // `errno` that is reported.
  return ::fsync(file.number()) == 0 ? std::error_code{} : last_system_error();
}

/// Makes a rename survive a power cut. Not every file system can, and the new file is in place either way.
void sync_folder_of(const std::filesystem::path& path) {
  // A bare file name has no parent path, and its folder is the current one.
  const FileDescriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder) ::fsync(folder.number());
}

}  // namespace

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, new_file_mode)) {}

FileDescriptor::~FileDescriptor() {
  if (*this) ::close(number_);
}

std::error_code last_system_error() {
  return {errno, std::generic_category()};
}

bool is_plain_file_name(std::string_view name) {
  // The length is given because the second character is a null, at which a plain literal would
  // end.
  constexpr std::string_view forbidden("/\0", 2);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string_view::npos;
}

FileContents read_file(const std::filesystem::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  if (!file) return {.error = last_system_error()};

  FileContents contents;
  char buffer[read_size];
  while (true) {
    const ssize_t count = ::read(file.number(), buffer, sizeof buffer);
    if (count == 0) return contents;
    // What was read so far is dropped, so an error never comes with partial bytes.
    if (count < 0 && errno != EINTR) return {.error = last_system_error()};
    if (count > 0) contents.bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

bool is_missing(const std::filesystem::path& path) {
  struct stat status {};
  // A refused permission, for one, gives false.
  return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

std::error_code write_file_atomically(const std::filesystem::path& path, std::string_view bytes) {
  // In the same folder, and so normally on the same file system, which a rename cannot leave.
  const std::filesystem::path temporary = path.native() + ".tmp";
  std::error_code error = write_and_sync(temporary, bytes);
  if (!error) std::filesystem::rename(temporary, path, error);

  if (error) {
    ::unlink(temporary.c_str());
  } else {
    sync_folder_of(path);
  }
  return error;
}

}  // namespace terravox
