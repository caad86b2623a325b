#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/name_map.hpp"

namespace terravox {

class Log;

/// Translations by source text.
using StringTable = NameMap<std::string>;

/// Reads a ".tr" or ".txt" file of "source=translation" lines. Nothing when it cannot be read; a file that is there but
/// cannot be read is also logged.
std::optional<StringTable> load_strings(const std::filesystem::path& path, Log& log);

}  // namespace terravox
