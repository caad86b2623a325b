#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/name_map.hpp"

namespace terravox {

/// Translations by source text.
using StringTable = NameMap<std::string>;

/// Reads a ".tr" or ".txt" file of "source=translation" lines. Nothing when it cannot be read.
std::optional<StringTable> load_strings(const std::filesystem::path& path);

}  // namespace terravox
