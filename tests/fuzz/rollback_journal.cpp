// The records of the changes that players made to the map, as the world keeps them for a rollback: read when a world
// opens, walked back for the changes near a node and to revert what one actor did.
//
// The input is the records, split at each line "--": first the journal's header, then its pages from the oldest on.

#include <cstdlib>
#include <set>

#include <fmt/format.h>

#include "builtin/game.hpp"
#include "platform/map/rollback/change_journal.hpp"
#include "platform/map/rollback/rollback.hpp"
#include "platform/server/server.hpp"
#include "platform/server/settings.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/text/text.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr std::string_view header_key = "rollback";
constexpr std::string_view separator = "\n--\n";
constexpr int whole_range = 1 << 16;
constexpr double all_time = 1e18;
constexpr int most_actions = 1000;

std::vector<std::string> record_keys(std::size_t count) {
  std::vector<std::string> keys{std::string(header_key)};
  for (std::size_t page = 0; page + 1 < count; ++page) keys.push_back(fmt::format("{}:{}", header_key, page));
  return keys;
}

std::vector<std::string_view> split_records(std::string_view text) {
  std::vector<std::string_view> records;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;
       text.remove_prefix(end + separator.size())) {
    records.push_back(text.substr(0, end));
  }
  records.push_back(text);
  return records;
}

void write_records(WorldStore& store, const std::vector<std::string>& keys,
                   const std::vector<std::string_view>& records) {
  for (std::size_t index = 0; index < records.size(); ++index) {
    store.write(RecordKind::world, keys[index], std::string(records[index]));
  }
}

/// Whether every page reads, tried in a store of its own: a record that does not read stops all later commits of its
/// store, and with them the game's steps.
bool reads_whole(const std::vector<std::string>& keys, const std::vector<std::string_view>& records) {
  WorldStore scratch(std::nullopt);
  write_records(scratch, keys, records);
  try {
    ChangeJournal(scratch).walk_back([](const JournalEntry&, std::uint64_t) { return ChangeJournal::Walk::go_on; });
  } catch (const StorageError&) {
    return false;
  }
  return true;
}

/// Every actor found near the origin has what they did reverted, and that is marked in the journal.
void revert_everyone(Platform& platform) {
  Rollback rollback(platform);
  const std::optional<std::vector<RollbackAction>> actions =
      rollback.rollback_actions_at({0, 0, 0}, whole_range, all_time, most_actions);
  if (!actions) std::abort();
  std::set<std::string> actors;
  for (const RollbackAction& action : *actions) actors.insert(action.actor);
  try {
    for (const std::string& actor : actors) rollback.rollback_revert_actor(actor, all_time);
  } catch (const StorageError&) {
    // The contents kept for an old node did not read: the revert stops there, as the game's storage does.
    return;
  }
  rollback.save();
  // The journal as it was saved opens again.
  Rollback reopened(platform);
}

void check_journal(std::string_view text) {
  const std::vector<std::string_view> records = split_records(text);
  const std::vector<std::string> keys = record_keys(records.size());
  if (!reads_whole(keys, records)) return;

  Platform& platform = fuzz_game().platform;
  if (!platform.settings.setting_put("enable_rollback_recording", "true")) std::abort();
  write_records(platform.store, keys, records);
  revert_everyone(platform);
  for (const std::string& key : keys) platform.store.erase(RecordKind::world, key);
  // Lets the blocks that the reverts loaded go again.
  fuzz_game().server.step();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  terravox::check_journal(terravox::fuzz_text(data, size));
  return 0;
}
