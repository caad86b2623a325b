/*
 * Merges three layers of settings into one map of texts and reads values out of it by type. The
 * layers enter from the strongest to the weakest, because a key that is already there is kept.
 * Texts are parsed at each read, so a change needs no further update. The overrides live only in
 * the map: the file receives just what `setting_put` gives it.
 */
#include "platform/server/settings.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "support/errors.hpp"
#include "support/geometry/position_text.hpp"
#include "support/records/value_text.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

struct DefaultSetting {
  std::string_view key;
  std::string_view text;
};

constexpr DefaultSetting default_settings[] = {
    {"chunksize", "5"},         {"creative_mode", "false"},          {"dedicated_server_step", "0.05"},
    {"default_password", ""},   {"default_privs", "interact,shout"}, {"enable_damage", "true"},
    {"enable_hunger", "false"}, {"max_objects_per_block", "64"},     {"time_speed", "72"},
};

/// A setting whose default is a number takes nothing else. A value that no reader could use is refused, rather than
/// taken for the default without a word.
void check_override(std::string_view key, std::string_view text) {
  const auto found = std::ranges::find(default_settings, key, &DefaultSetting::key);
  // Only keys with a numeric default are checked: "time_speed" set to "fast" throws, while
  // "creative_mode" set to "3" and a key without a default both pass.
  if (found == std::end(default_settings) || !parse_number(found->text) || parse_number(text)) return;
  throw StorageError(fmt::format("The setting {} must be a number, not {}", key, describe_value(text)));
}

}  // namespace

Settings::Settings(WorldFiles& files, NameMap<std::string> overrides, bool multiplayer)
    : file_(files), values_(std::move(overrides)), is_multiplayer_(multiplayer) {
  // Runs before the merge, so it judges the overrides alone and not the lines of the file.
  for (const auto& [key, text] : values_) check_override(key, text);
  // Neither replaces a key that is there already.
  values_.merge(file_.entries());
  for (const auto& [key, text] : default_settings) values_.emplace(key, text);
}

std::optional<std::string> Settings::setting_text(std::string_view key) const {
  const std::string* text = find_entry(values_, key);
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<bool> Settings::setting_flag(std::string_view key) const {
  const std::string* text = find_entry(values_, key);
  return text ? std::optional(text_is_yes(*text)) : std::nullopt;
}

std::optional<double> Settings::setting_number(std::string_view key) const {
  const std::string* text = find_entry(values_, key);
  return text ? parse_number(*text) : std::nullopt;
}

std::optional<Vec3> Settings::setting_position(std::string_view key) const {
  const std::string* text = find_entry(values_, key);
  return text ? parse_position(*text) : std::nullopt;
}

bool Settings::setting_put(std::string_view key, std::string_view text) {
  // The file goes first, so that a refused key leaves the map as it was.
  if (!file_.put(key, text)) return false;
  // This also replaces an override, for the rest of the run.
  values_[std::string(key)] = text;
  return true;
}

void Settings::save() {
  file_.save();
}

}  // namespace terravox
