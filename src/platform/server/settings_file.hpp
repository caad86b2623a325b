#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The world's "key = value" lines. People edit it too, so their comments and their order are kept.
class SettingsFile {
 public:
  /// Throws `StorageError` for a file that is there but cannot be read, or has a newer format.
  explicit SettingsFile(WorldFiles& files);

  /// Of several lines with one key, the last holds.
  NameMap<std::string> entries() const;

  /// False for a key that no line could hold.
  bool put(std::string_view key, std::string_view text);

  /// Writes the file when it is new or has changed, or throws `StorageError`.
  void save();

 private:
  WorldFiles& files_;
  std::vector<std::string> lines_;
  bool has_changed_ = false;
};

}  // namespace terravox
