#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Weather;

/// While it snows, thin snow settles on open ground out of the reach of lamps, and each layer that settled so melts at
/// its first timer run after the snow has stopped. Layers that players or the map generator put stay.
void define_snow_cover(Game& game, const Weather& weather);

}  // namespace terravox
