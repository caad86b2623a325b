#pragma once

#include <concepts>

#include "platform/objects/entity.hpp"

namespace terravox {

/// Runs one of an entity's handlers as its type's mod.
void call_entity(ModRoster& mods, Entity& entity, std::invocable<Entity&> auto handler) {
  mods.run_as(entity.origin_mod(), [&] { handler(entity); });
}

}  // namespace terravox
