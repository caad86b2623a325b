#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

/// With "doors:" before a name that has no prefix.
std::string with_door_prefix(std::string_view name);

/// An owned door or trapdoor is dug only by its owner, or by whoever may bypass protection, and explosions leave it.
/// Any other is cleared by an explosion, which then drops `drop`.
void guard_owned(NodeTypeDef& node, bool is_protected, std::string drop);

/// Makes the placer the owner, and shows it under the title.
void record_owner(Game& game, const Translator& translate, NodePos pos, std::string_view title,
                  const std::string& owner);

}  // namespace terravox
