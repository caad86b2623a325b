// The reader of the world's settings file, with its writer and the typed reads of its entries.

#include "platform/server/settings_file.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/server/settings.hpp"
#include "platform/storage/world_files.hpp"
#include "support/errors.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr std::string_view settings_file_name = "settings.conf";

/// Every entry, written to a new file, reads back as it was.
void check_round_trip(const NameMap<std::string>& entries) {
  WorldFiles copy(std::nullopt);
  {
    SettingsFile written(copy);
    for (const auto& [key, text] : entries) {
      if (!written.put(key, text)) std::abort();
    }
    written.save();
  }
  if (SettingsFile(copy).entries() != entries) std::abort();
}

/// Every entry reads as its own text, and as a flag, a number and a position where it is one; none of those is
/// infinite or not a number, which no caller is ready for.
void check_typed_reads(WorldFiles& files, const NameMap<std::string>& entries) {
  const Settings settings(files, {}, true);
  for (const auto& [key, text] : entries) {
    if (settings.setting_text(key) != text || !settings.setting_flag(key)) std::abort();
    if (const auto number = settings.setting_number(key); number && !std::isfinite(*number)) std::abort();
    const auto position = settings.setting_position(key);
    if (position && !(std::isfinite(position->x) && std::isfinite(position->y) && std::isfinite(position->z))) {
      std::abort();
    }
  }
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  WorldFiles files(std::nullopt);
  if (files.write_world_file(settings_file_name, fuzz_text(data, size))) std::abort();

  try {
    SettingsFile settings(files);
    const NameMap<std::string> entries = settings.entries();
    check_round_trip(entries);
    check_typed_reads(files, entries);

    // A change keeps every other entry.
    NameMap<std::string> changed = entries;
    changed["fuzz_key"] = "a \"new\" value ";
    settings.put("fuzz_key", changed["fuzz_key"]);
    settings.save();
    if (SettingsFile(files).entries() != changed) std::abort();
  } catch (const StorageError&) {
  }
  return 0;
}
