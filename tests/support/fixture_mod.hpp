#pragma once

#include "builtin/mod_loader.hpp"

namespace terravox {

/// Loads the mod "fixture": just enough content to play on the platform and the core layer alone.
///
/// - "fixture:stone" is the ground. Only "fixture:pick" digs it, in 0.5 s, and it yields "fixture:cobble".
/// - "fixture:dirt", "fixture:glass", "fixture:lamp" (light 12) and "fixture:chest" (a form and 8 slots in "main")
///   can be dug by hand, which every player is given on joining.
/// - "fixture:water_source" and "fixture:water_flowing".
/// - Two cobble side by side make a pick.
void load_fixture_mod(ModLoader& mods);

}  // namespace terravox
