#pragma once

#include "platform/players/outcome.hpp"
#include "support/geometry/vec3.hpp"

namespace terravox {

struct OnlinePlayer;

/// Gives the body the velocity and acceleration that the held keys ask for. Physics does the rest; no handler runs.
void steer_body(OnlinePlayer& player, double seconds);

/// Puts the player there at rest, with the blocks around loaded and active.
Outcome travel_to(OnlinePlayer& player, Vec3 position);

}  // namespace terravox
