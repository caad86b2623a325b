#pragma once

#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// The banned addresses, kept in a world file. With no network, each player name has a stand-in address of its own.
class Bans {
 public:
  /// Throws `StorageError` when the file is there but cannot be read.
  explicit Bans(Platform& platform);

  /// False when the player is not online or the ban cannot be stored. Once stored, every online player at that
  /// address is disconnected, as a kick would.
  bool ban_player_address(std::string_view name);
  /// False when there is no such ban.
  bool lift_ban(std::string_view name_or_address);
  bool is_banned(std::string_view name) const;

  /// "address|name"; empty when there is no such ban.
  std::string ban_entry_text(std::string_view name_or_address) const;
  /// The entries, joined by ", ".
  std::string ban_list_text() const;

 private:
  /// False, with the bans as they were, when the file cannot be written.
  bool replace_bans(NameMap<std::string> names_by_address);
  void disconnect_address(std::string_view address);
  NameMap<std::string>::const_iterator find(std::string_view name_or_address) const;

  Platform& platform_;
  NameMap<std::string> names_by_address_;
};

}  // namespace terravox
