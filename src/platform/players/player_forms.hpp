#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/players/open_form.hpp"
#include "platform/players/outcome.hpp"
#include "support/name_map.hpp"

namespace terravox {

struct OnlinePlayer;

/// The inventory form of a player to whom the game has given none.
std::string plain_inventory_markup();

/// Takes the place of the open form, which submits nothing. Empty markup closes that same form, if it is the open one.
void present_form(OnlinePlayer& player, OpenForm form);
/// Closes the open form without a submission.
void dismiss_form(OnlinePlayer& player);

Outcome open_inventory_form(OnlinePlayer& player);
void replace_inventory_form(OnlinePlayer& player, std::string markup);

/// False when the node has no form.
bool open_node_form(OnlinePlayer& player, NodePos pos);
/// If the player has that node's form open, shows it as it is now, or closes it when it is gone.
void follow_node_form(OnlinePlayer& player, NodePos pos);

/// Completes the entries as a client would, and hands them to whoever showed the open form.
Outcome submit_open_form(OnlinePlayer& player, const NameMap<std::optional<std::string>>& entries);

}  // namespace terravox
