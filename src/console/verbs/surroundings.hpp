#pragma once

#include "console/stage.hpp"

namespace terravox {

/// Shows a small map around the acting player, from above, with a legend that says where the nearest of each kind is.
void print_surroundings(Stage& stage);

}  // namespace terravox
