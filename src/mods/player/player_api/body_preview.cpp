#include "mods/player/player_api/body_preview.hpp"

#include <iterator>
#include <span>

#include <fmt/format.h>

#include "support/text/text.hpp"

namespace terravox {
namespace {

/// A part of the body: where the skin is laid on the canvas, and the mask that cuts the part out.
struct Piece {
  int x;
  int y;
  std::string_view mask;
  bool is_mirrored = false;
};

/// Later pieces are drawn over earlier ones.
constexpr Piece front_pieces[] = {
    {0, 0, "player_api_leg.png"},       {0, 0, "player_api_leg.png", true},     {-8, -16, "player_api_head.png"},
    {-32, -24, "player_api_chest.png"}, {-72, -16, "player_api_head.png"},  // The helmet.
    {-88, -24, "player_api_arm.png"},   {-88, -24, "player_api_arm.png", true},
};

constexpr Piece back_pieces[] = {
    {-8, 0, "player_api_leg_back.png"}, {-8, 0, "player_api_leg_back.png", true},
    {-40, -16, "player_api_head.png"},  {-56, -24, "player_api_chest.png"},
    {-88, -24, "player_api_arm.png"},   {-88, -24, "player_api_arm.png", true},
};

/// Lets a texture with modifiers of its own stand inside a combine entry.
std::string nested_texture(std::string_view texture) {
  return replace_all(replace_all(texture, "^", "\\^"), ":", "\\:");
}

std::string assemble_body(std::string_view source, std::span<const Piece> pieces) {
  std::string body;
  for (const Piece& piece : pieces) {
    if (!body.empty()) body += '^';
    fmt::format_to(std::back_inserter(body), "([combine:32x64:{},{}={}^[mask:{}{})", piece.x, piece.y, source,
                   piece.mask, piece.is_mirrored ? "^[transformFX" : "");
  }
  return fmt::format("(({})^[resize:128x256)^[mask:player_api_transform.png", body);
}

}  // namespace

std::string front_preview(std::string_view skin, PreviewPart part) {
  const std::string source = nested_texture(skin);
  return part == PreviewPart::head ? "[combine:16x16:-16,-16=" + source : assemble_body(source, front_pieces);
}

std::string back_preview(std::string_view skin) {
  return assemble_body(fmt::format("({})", nested_texture(skin)), back_pieces);
}

}  // namespace terravox
