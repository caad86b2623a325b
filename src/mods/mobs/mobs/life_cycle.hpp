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

/// Gives the object at once what it carries of the mob's own fields: the step height that physics climbs by and the
/// damage ratings of `armor`. Activation does it anyway; call it after changing `own.stepheight` or `own.armor` on a
/// live mob.
void wear_overrides(const Mob& mob);

/// Counts the lifetime of an untamed mob down, and removes the mob when it is over and no player is near.
void mob_expire(Mob& mob, Vec3 position, double seconds);

}  // namespace terravox
