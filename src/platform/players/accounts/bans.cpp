#include "platform/players/accounts/bans.hpp"

#include <algorithm>
#include <vector>

#include "platform/players/players.hpp"
#include "platform/server/log.hpp"
#include "platform/storage/world_files.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view ban_file = "bans.txt";
constexpr std::string_view file_header = "version 1";
constexpr std::string_view banned_reason = "Banned.";

/// A private IPv6 address that ends in the name's 64-bit FNV-1a hash.
std::string stand_in_address(std::string_view name) {
  constexpr std::uint64_t offset_basis = 0xcbf29ce484222325;
  constexpr std::uint64_t prime = 0x100000001b3;
  std::uint64_t hash = offset_basis;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * prime;

  const auto group = [hash](int shift) { return static_cast<std::uint16_t>(hash >> shift); };
  return fmt::format("fd00::{:x}:{:x}:{:x}:{:x}", group(48), group(32), group(16), group(0));
}

std::string entry_text(std::string_view address, std::string_view name) {
  return fmt::format("{}|{}", address, name);
}

std::string join_entries(const NameMap<std::string>& bans, std::string_view separator) {
  std::vector<std::string> entries;
  for (const auto& [address, name] : bans) entries.push_back(entry_text(address, name));
  return fmt::format("{}", fmt::join(entries, separator));
}

[[noreturn]] void fail(const WorldFiles& files, std::string_view problem) {
  throw StorageError(fmt::format("The ban file {} {}", (files.world_folder() / ban_file).string(), problem));
}

/// The file always begins with its header, so an empty one has lost its bans.
NameMap<std::string> read_bans(const WorldFiles& files) {
  const FileContents file = files.read_world_file(ban_file);
  if (file.error == std::errc::no_such_file_or_directory) return {};
  if (file.error) fail(files, "cannot be read: " + file.error.message());

  std::vector<std::string_view> lines = split_text(file.bytes, '\n');
  if (lines.empty() || trim_text(lines.front()) != file_header) fail(files, "is damaged or of an unknown format");
  lines.erase(lines.begin());

  NameMap<std::string> bans;
  for (const std::string_view line : lines) {
    const std::vector<std::string_view> fields = split_text(trim_text(line), '|');
    if (fields.size() != 2) fail(files, "has a damaged line: " + describe_value(std::string(line)));
    bans.emplace(fields[0], fields[1]);
  }
  return bans;
}

}  // namespace

Bans::Bans(Platform& platform) : platform_(platform), names_by_address_(read_bans(platform.world_files)) {}

bool Bans::ban_player_address(std::string_view name) {
  if (!platform_.players.find_online_player(name)) return false;

  const std::string address = stand_in_address(name);
  NameMap<std::string> bans = names_by_address_;
  bans[address] = name;
  if (!replace_bans(std::move(bans))) return false;

  disconnect_address(address);
  return true;
}

bool Bans::lift_ban(std::string_view name_or_address) {
  const auto ban = find(name_or_address);
  if (ban == names_by_address_.end()) return false;

  NameMap<std::string> bans = names_by_address_;
  bans.erase(ban->first);
  return replace_bans(std::move(bans));
}

bool Bans::is_banned(std::string_view name) const {
  return names_by_address_.contains(stand_in_address(name));
}

std::string Bans::ban_entry_text(std::string_view name_or_address) const {
  const auto ban = find(name_or_address);
  return ban == names_by_address_.end() ? "" : entry_text(ban->first, ban->second);
}

std::string Bans::ban_list_text() const {
  return join_entries(names_by_address_, ", ");
}

bool Bans::replace_bans(NameMap<std::string> names_by_address) {
  const std::string text = fmt::format("{}\n{}\n", file_header, join_entries(names_by_address, "\n"));
  if (const std::error_code error = platform_.world_files.write_world_file(ban_file, text)) {
    platform_.log.error("The ban file {} cannot be written: {}",
                        (platform_.world_files.world_folder() / ban_file).string(), error.message());
    return false;
  }
  names_by_address_ = std::move(names_by_address);
  return true;
}

void Bans::disconnect_address(std::string_view address) {
  for (const PlayerHandle& player : platform_.players.online_players()) {
    const std::string& name = player.player_login_name();
    if (stand_in_address(name) == address) platform_.players.disconnect_player(name, banned_reason);
  }
}

NameMap<std::string>::const_iterator Bans::find(std::string_view name_or_address) const {
  return std::ranges::find_if(names_by_address_, [name_or_address](const auto& ban) {
    return ban.first == name_or_address || ban.second == name_or_address;
  });
}

}  // namespace terravox
