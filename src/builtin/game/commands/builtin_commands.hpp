/*
 * Declares one function for each group of built-in commands, which the constructor of
 * `ChatCommands` calls to fill its registry.
 */
#pragma once

#include "builtin/game/commands/chat_commands.hpp"

namespace terravox {

// The groups of commands that every server has.

void define_message_commands(ChatCommands& commands);
void define_privilege_commands(ChatCommands& commands);
void define_account_commands(ChatCommands& commands);
void define_moderation_commands(ChatCommands& commands);
void define_teleport_commands(ChatCommands& commands);
void define_time_commands(ChatCommands& commands);
void define_server_commands(ChatCommands& commands);
void define_area_commands(ChatCommands& commands);
void define_item_commands(ChatCommands& commands);
// The one group that is handed the game while its commands are being defined.
void define_rollback_commands(ChatCommands& commands, Game& game);

}  // namespace terravox
