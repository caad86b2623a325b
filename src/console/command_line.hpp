#pragma once

#include <filesystem>

#include "builtin/mod_loader.hpp"

namespace terravox {

/// The whole program: reads the arguments, and runs the console on the process's own streams. Gives the exit code.
int run_command_line(int argument_count, const char* const* arguments, const ModList& mods,
                     const std::filesystem::path& data_folder);

}  // namespace terravox
