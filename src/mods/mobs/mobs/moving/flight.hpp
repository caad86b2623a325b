#pragma once

#include "mods/mobs/mobs/mob.hpp"

namespace terravox {

/// Whether a flying or swimming mob is where it may be.
bool flight_check(const Mob& mob);

/// Whether a flyer or swimmer turns back only when it has left its medium, or in any case.
enum class FlightCorrection { when_astray, forced };

/// Heads for a neighbouring node of its medium. True when it is in its medium, or now on the way there.
bool attempt_flight_correction(Mob& mob, FlightCorrection correction = FlightCorrection::when_astray);

}  // namespace terravox
