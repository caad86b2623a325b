#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mods/computers/laptop/disks/block_devices.hpp"

namespace terravox {

/// What the file dialog is asked to do; it changes the title and the caption of its button.
enum class FileDialogMode { select, save, open };

constexpr std::array<std::string_view, 3> stored_names(FileDialogMode) {
  return {"select", "save", "open"};
}

/// A file as the dialog lists it: an entry of the browsed store. A text entry is the file's content; a table entry
/// may name its owner and its creation time in wall-clock seconds.
struct FileEntry {
  std::string name;
  std::optional<std::string> content;
  std::optional<std::string> owner;
  std::optional<double> ctime;

  static void saved_fields(auto field) {
    field("name", &FileEntry::name);
    field("content", &FileEntry::content);
    field("owner", &FileEntry::owner);
    field("ctime", &FileEntry::ctime);
  }

  friend bool operator==(const FileEntry&, const FileEntry&) = default;
};

/// What an app hands the file dialog, and the dialog's own state while it is open.
struct FileSelectParam {
  /// On every device, the dialog's files are the entries of the store of this name.
  std::string store_name;
  /// The devices offered, in this order; unset offers only the one the computer started from.
  std::optional<std::vector<DiskType>> allowed_disks;
  FileDialogMode mode = FileDialogMode::select;
  /// Put before the names of the fields that hand the choice back.
  std::string prefix;
  std::optional<DiskType> selected_disk_name;
  std::optional<std::string> selected_file_name;
  /// The files of the selected device as last shown, sorted by name.
  std::vector<FileEntry> files_list;
  std::string message;
  std::string button_txt;

  static void saved_fields(auto field) {
    field("store_name", &FileSelectParam::store_name);
    field("allowed_disks", &FileSelectParam::allowed_disks);
    field("mode", &FileSelectParam::mode);
    field("prefix", &FileSelectParam::prefix);
    field("selected_disk_name", &FileSelectParam::selected_disk_name);
    field("selected_file_name", &FileSelectParam::selected_file_name);
    field("files_list", &FileSelectParam::files_list);
    field("message", &FileSelectParam::message);
    field("button_txt", &FileSelectParam::button_txt);
  }

  friend bool operator==(const FileSelectParam&, const FileSelectParam&) = default;
};

/// The dialog's store in memory.
struct FileSelectStore {
  std::optional<FileSelectParam> param;

  static void saved_fields(auto field) { field("param", &FileSelectStore::param); }
};

inline constexpr std::string_view file_dialog_view = "os:select_file";

}  // namespace terravox
