// The reader of the world's settings file, with its writer.

#include "platform/server/settings_file.hpp"

#include <cstdlib>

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
