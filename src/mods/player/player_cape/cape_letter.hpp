#pragma once

#include <string>

namespace terravox {

/// A cell of the letter atlas, which is filled column by column: "A" to "Z", and then an empty cell for no letter.
struct CapeLetter {
  static constexpr int first = 1;
  static constexpr int none = 27;
  static constexpr int atlas_rows = 3;

  static constexpr bool exists(int number) { return number >= first && number <= none; }

  int number = none;

  int column() const { return (number - first) / atlas_rows; }
  int row() const { return (number - first) % atlas_rows; }

  std::string button_texture() const;
  /// Modifiers that draw the letter over a cape's texture, in the menu and on the body. Empty for no letter.
  std::string preview_overlay() const;
  std::string worn_overlay() const;
};

}  // namespace terravox
