#pragma once

namespace terravox {

class ClientEnvironment;

/// The form that a client shows when its player dies. Leaving it in any way asks for the respawn.
void define_death_screen(ClientEnvironment& environment);

}  // namespace terravox
