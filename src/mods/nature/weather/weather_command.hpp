#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Weather;

/// The privilege "weather" and the command that sets the weather by hand.
void define_weather_command(Game& game, Weather& weather);

}  // namespace terravox
