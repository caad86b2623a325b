#pragma once

#include <string_view>

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Unforced, an animation is left alone while it or one of its variants plays.
enum class AnimationStart { if_new, forced };

/// Starts the animation or one of its variants. Does nothing when the type lacks it.
void set_animation(Mob& mob, MobAnimation animation, AnimationStart start = AnimationStart::if_new);
/// The same for an animation that only some creatures have. The empty name plays nothing.
void set_animation(Mob& mob, std::string_view name, AnimationStart start = AnimationStart::if_new);

}  // namespace terravox
