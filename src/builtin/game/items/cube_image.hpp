#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace terravox {

/// The texture of an inventory cube with these three faces. A side that is not given shows the top's image.
std::string cube_image_spec(std::string_view top, std::optional<std::string_view> left = {},
                            std::optional<std::string_view> right = {});

}  // namespace terravox
