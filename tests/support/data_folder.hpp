#pragma once

#include <filesystem>

namespace terravox {

/// The project's own data/.
std::filesystem::path game_data_folder();

}  // namespace terravox
