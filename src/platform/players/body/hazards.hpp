#pragma once

namespace terravox {

struct OnlinePlayer;

/// Deals one step's fall, contact and drowning damage, and gives back breath in the air.
void face_hazards(OnlinePlayer& player, double seconds);

}  // namespace terravox
