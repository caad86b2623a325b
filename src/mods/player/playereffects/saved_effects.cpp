/*
 * Turns the waiting effects into one serialized value in a world file, and back. Writing nests
 * them as a record with the field "inactive_effects", a table from player names to lists, and one
 * record for each effect. Reading walks the same nesting and drops what does not fit, down to
 * single effects. A field added to one direction must be added to the other, or it is lost on the
 * way.
 */
#include "mods/player/playereffects/saved_effects.hpp"

#include <fmt/format.h>

#include "platform/server/log.hpp"
#include "platform/storage/world_files.hpp"
#include "support/errors.hpp"
#include "support/records/value_text.hpp"

namespace terravox {
namespace {

constexpr std::string_view file_name = "playereffects";

// The optional interval is written only when it has a value, so that its absence is what tells the
// reader that there was none.
Value effect_to_value(const ActivePlayerEffect& effect) {
  Value record = Value::record({{"playername", effect.playername},
                                {"effect_id", effect.effect_id},
                                {"effect_type_id", effect.effect_type_id},
                                {"start_time", effect.start_time},
                                {"repeat_interval_start_time", effect.repeat_interval_start_time},
                                {"time_left", effect.time_left}});
  if (effect.repeat_interval_time_left) record.set("repeat_interval_time_left", *effect.repeat_interval_time_left);
  record.set("metadata", effect.metadata);
  return record;
}

// An effect without its type or its time left cannot be resumed, so it is given up. The other
// numbers fall back to 0. The name comes from the key of the enclosing list, not from the record's
// own "playername".
std::optional<ActivePlayerEffect> effect_from_value(const std::string& playername, const Value& record) {
  const auto effect_type_id = record["effect_type_id"].text();
  const auto time_left = record["time_left"].number();
  if (!effect_type_id || !time_left) return std::nullopt;

  return ActivePlayerEffect{.playername = playername,
                            .effect_id = record["effect_id"].integer().value_or(0),
                            .effect_type_id = std::string(*effect_type_id),
                            .start_time = record["start_time"].number().value_or(0),
                            .repeat_interval_start_time = record["repeat_interval_start_time"].number().value_or(0),
                            .time_left = *time_left,
                            .repeat_interval_time_left = record["repeat_interval_time_left"].number(),
                            .metadata = record["metadata"]};
}

Value lists_to_value(const SavedEffects& saved) {
  std::vector<ValueField> lists;
  for (const auto& [playername, effects] : saved) {
    Value list = Value::list();
    for (const ActivePlayerEffect& effect : effects) list.append(effect_to_value(effect));
    lists.push_back({playername, std::move(list)});
  }
  return Value::table({}, std::move(lists));
}

// Keys that are not text are skipped. A name gets its entry with its first readable effect, so a
// player whose records all fail is absent rather than present with an empty list. The order of the
// effects is kept.
SavedEffects lists_from_value(const Value& lists) {
  SavedEffects saved;
  for (const ValueField& list : lists.fields()) {
    const auto* playername = std::get_if<std::string>(&list.key);
    if (!playername) continue;

    for (const Value& record : list.value.items()) {
      if (auto effect = effect_from_value(*playername, record)) saved[*playername].push_back(std::move(*effect));
    }
  }
  return saved;
}

[[noreturn]] void fail(const Game& game, std::string_view problem) {
  throw StorageError(fmt::format("The world file {} {}", saved_effects_path(game), problem));
}

}  // namespace

SavedEffects read_saved_effects(Game& game) {
  const FileContents file = game.world_files.read_world_file(file_name);
  // Only a missing file counts as having no effects, as in a new world.
  if (file.error == std::errc::no_such_file_or_directory) return {};
  // Taken as empty, the file would lose every player's effects at the next save.
  if (file.error) fail(game, "cannot be read: " + file.error.message());

  game.log.action("[playereffects] playereffects loading...");
  // Only the first line is parsed. Without a line break `find` gives `npos`, and `substr` then
  // takes the whole text.
  const std::string_view first_line = std::string_view(file.bytes).substr(0, file.bytes.find('\n'));
  const Value lists = deserialize_value(first_line)["inactive_effects"];
  // Text that parses to something else throws too, instead of passing for an empty set of effects.
  if (!lists.is_table()) fail(game, "is damaged");
  return lists_from_value(lists);
}

bool write_saved_effects(Game& game, const SavedEffects& saved) {
  const std::string text = serialize_value(Value::record({{"inactive_effects", lists_to_value(saved)}}));
  const std::error_code error = game.world_files.write_world_file(file_name, text);
  if (error) game.log.error("[playereffects] Failed to write playereffects data into {}.", saved_effects_path(game));
  return !error;
}

std::string saved_effects_path(const Game& game) {
  return (game.world_files.world_folder() / file_name).string();
}

}  // namespace terravox
