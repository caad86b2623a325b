#include "mods/player/player_cape/cape_letter.hpp"

#include <fmt/format.h>

namespace terravox {
namespace {

/// In pixels. A gap of one lies between the rows.
constexpr int column_pitch = 15;
constexpr int row_pitch = 24;

/// A canvas, and where on it the letter's cell is to lie.
struct Cutout {
  int width;
  int height;
  int left;
  int top;
};

constexpr Cutout button_cutout{15, 23, 0, 0};
constexpr Cutout preview_cutout{64, 64, 17, 31};
constexpr Cutout worn_cutout{23, 38, 9, 16};

std::string place_atlas(CapeLetter letter, const Cutout& cutout) {
  return fmt::format("[combine:{}x{}:{},{}=player_cape_letters.png", cutout.width, cutout.height,
                     cutout.left - column_pitch * letter.column(), cutout.top - row_pitch * letter.row());
}

}  // namespace

std::string CapeLetter::button_texture() const {
  return fmt::format("({})", place_atlas(*this, button_cutout));
}

std::string CapeLetter::preview_overlay() const {
  if (number == none) return {};
  return fmt::format("^(({})^[mask:player_cape_letter_mask_preview.png)", place_atlas(*this, preview_cutout));
}

std::string CapeLetter::worn_overlay() const {
  if (number == none) return {};
  return fmt::format("^({}^[mask:player_cape_letter_mask.png)", place_atlas(*this, worn_cutout));
}

}  // namespace terravox
