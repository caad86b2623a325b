/*
 * Defines the chat command "weather" with the privilege it needs, and answers the caller in chat.
 * The parameter is taken as a type id: a known one goes to Weather::set, and anything else, an
 * empty text included, gets the list of valid ids. The command holds a reference to the Weather,
 * which must live as long as the command can be called.
 */
#include "mods/nature/weather/weather_command.hpp"

#include <fmt/format.h>

#include "builtin/game/accounts/privileges.hpp"
#include "builtin/game/commands/chat_commands.hpp"
#include "mods/nature/weather/weather.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr std::string_view weather_privilege = "weather";

bool is_known_type(const Weather& weather, std::string_view type) {
  return type == no_weather || weather.find_type(type);
}

// Gives "none, rain, snow" with the two first types. `no_weather` is not a registered type, so the
// list has to start with it.
std::string list_of_types(const Weather& weather) {
  std::string list(no_weather);
  for (const WeatherType& type : weather.types()) list += ", " + type.id;
  return list;
}

/// The wind stays as it is; only the schedule changes it.
CommandResult set_weather(Game& game, Weather& weather, std::string_view caller, std::string_view type) {
  if (is_known_type(weather, type)) {
    weather.set(type);
    game.chat.send_chat_to(caller, fmt::format("Set weather type: {}", type));
  } else {
    game.chat.send_chat_to(caller, fmt::format("Avalible weather types: {}", list_of_types(weather)));
  }
  // An unknown type counts as a success too, since the caller has already been answered in chat.
  return CommandResult::success();
}

}  // namespace

void define_weather_command(Game& game, Weather& weather) {
  // Unset, creative mode counts as on, and so the single player and the admin hold the privilege.
  const bool in_single_player = game.settings.setting_flag("creative_mode").value_or(true);
  game.privileges.define_privilege(weather_privilege, {.privilege_summary = "Allows changing the weather",
                                                       .grant_in_singleplayer = in_single_player});

  game.commands.define_chat_command(
      "weather", {.command_syntax = "<weather>",
                  .command_summary = "Set weather type",
                  .command_privileges = {std::string(weather_privilege)},
                  .command_fn = [&weather](Game& game, std::string_view caller, std::string_view parameters) {
                    return set_weather(game, weather, caller, parameters);
                  }});
}

}  // namespace terravox
