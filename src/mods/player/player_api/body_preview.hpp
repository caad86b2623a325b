#pragma once

#include <string>
#include <string_view>

namespace terravox {

// Flat pictures of a body for forms, as texture descriptions. They are not escaped: `FormMarkup` does that.

/// How much of the body a preview shows.
enum class PreviewPart { body, head };

/// The body from the front, or only the face, cut from a skin texture.
std::string front_preview(std::string_view skin, PreviewPart part = PreviewPart::body);

std::string back_preview(std::string_view skin);

}  // namespace terravox
