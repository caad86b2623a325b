#pragma once

#include <concepts>

#include "platform/objects/entity.hpp"

namespace terravox {

/// Runs one of an entity's handlers as its type's mod, and then goes back to the mod that was running.
/// An exception leaves the entity's mod as the running one, which is how the error comes to name it.
void call_entity(ModRoster& mods, Entity& entity, std::invocable<Entity&> auto handler) {
  const ModName caller = mods.running_mod();
  mods.set_running_mod(entity.origin_mod());
  handler(entity);
  mods.set_running_mod(caller);
}

}  // namespace terravox
