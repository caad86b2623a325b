/*
 * Writes an `[inventorycube` texture modifier from up to three face images.
 */
#include "builtin/game/items/cube_image.hpp"

#include "support/text/text.hpp"

namespace terravox {

std::string cube_image_spec(std::string_view top, std::optional<std::string_view> left,
                            std::optional<std::string_view> right) {
  std::string spec = "[inventorycube";
  for (const std::string_view image : {top, left.value_or(top), right.value_or(top)}) {
    // A bare `^` would end the cube and start an overlay, so "a.png^b.png" goes in as
    // "{a.png&b.png".
    spec.append("{").append(replace_all(image, "^", "&"));
  }
  return spec;
}

}  // namespace terravox
