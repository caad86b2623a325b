#pragma once

#include "mods/computers/laptop/theme/theme_def.hpp"

namespace terravox {

class Themes;

/// Every field with its fallback value.
ThemeDef default_theme();

/// The themes that come with the computers.
void register_system_themes(Themes& themes);

}  // namespace terravox
