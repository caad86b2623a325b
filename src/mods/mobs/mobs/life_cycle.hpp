#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Readies a mob whose stored fields have been restored: its looks, health, armor and first pose. Then it runs the
/// type's handlers.
void mob_activate(Mob& mob, std::string_view static_data, double seconds_stored);

/// The look of a grown mob of that type, before it has drawn its textures.
MobLook adult_look(const MobType& type);
/// Works the mob's look out from its adult look, and whether it is gotten or a child. Movement and collisions go by
/// that look, so the object shows the same.
void wear_current_look(Mob& mob);

/// Gives the object the damage ratings of the mob's `armor` at once. Activation does it anyway; call it after changing
/// `own.armor` on a live mob.
void wear_armor(const Mob& mob);

/// Counts the lifetime of an untamed mob down, and removes the mob when it is over and no player is near.
void mob_expire(Mob& mob, Vec3 position, double seconds);

}  // namespace terravox
