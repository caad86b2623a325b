#pragma once

namespace terravox {

class ClientEnvironment;

/// The "." commands that every client has.
void define_local_commands(ClientEnvironment& environment);

}  // namespace terravox
