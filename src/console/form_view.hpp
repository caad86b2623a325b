#pragma once

#include "console/stage.hpp"

namespace terravox {

/// Shows the client's open form: its labels, buttons, fields and lists, each list under the name that `move` takes.
void print_form(Stage& stage, const Client& client);

}  // namespace terravox
