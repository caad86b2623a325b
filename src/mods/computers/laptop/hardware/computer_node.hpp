#pragma once

#include <optional>
#include <string>

#include "platform/items/definitions/node_type_def.hpp"

namespace terravox {

class Laptop;

/// Makes a node variant of a computer: every event goes to the computer's operating system. Variants other than the
/// item variant yield that item when dug and stay out of the creative lists.
void give_computer_handlers(Laptop& laptop, NodeTypeDef& node, std::optional<std::string> item_variant);

}  // namespace terravox
