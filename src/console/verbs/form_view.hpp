#pragma once

#include "console/stage.hpp"

namespace terravox {

/// "of the inventory", "of the node at (1,2,3)" or the form's name.
std::string form_title(const OpenForm& form);

/// Shows the client's open form: its labels, buttons, fields and lists, each list under the name that `move` takes.
void print_form(Stage& stage, const Client& client);

}  // namespace terravox
