#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/objects/entity.hpp"

namespace terravox {

/// The name to register. It begins with the loading mod's name and a colon, or with a colon that skips the check and
/// is dropped. Throws `ModError` for any other.
std::string check_registered_name(const ModRoster& mods, std::string_view name);

void define_entity(Game& game, std::string_view name, EntityTypeDef definition);
void define_periodic_node_action(Game& game, PeriodicNodeAction action);
void define_node_load_action(Game& game, NodeLoadAction action);

}  // namespace terravox
