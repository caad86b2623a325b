#pragma once

#include <string_view>

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Shows `nametag` above the mob, in the colour of its health.
void update_tag(Mob& mob);

/// Keeps the mob's own name in `nametag2`, unless one is there already.
void put_name_aside(Mob& mob);
/// Shows the health in place of the name, which is put aside.
void show_health(Mob& mob);
/// Brings back the name that was put aside, if any.
void restore_name(Mob& mob);

/// Tames the mob, and makes it that player's, with the hover text that says so.
void give_to_owner(Mob& mob, std::string_view owner);

}  // namespace terravox
