#pragma once

#include <array>
#include <string_view>

#include "platform/forms/form_markup.hpp"

namespace terravox {

/// A player's armor slots, each on the outline of its piece. The places are those of head, torso, legs and feet.
FormMarkup armor_cells(std::string_view player_name, const std::array<Vec2, 4>& places);

}  // namespace terravox
