/*
 * Declares the drawing side of the appearance menu and the small state that says which page and
 * view a player sees.
 */
#pragma once

#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "mods/player/player_skin/appearance.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

class Translator;

inline constexpr int skins_per_page = 5;
// Whole division: 23 skins would give 4 pages and leave the last 3 without one, so `skin_count`
// has to be a multiple of the page size.
inline constexpr int skin_page_count = skin_count / skins_per_page;

/// Where a player is in the appearance menu.
struct SkinMenuState {
  /// Counts from 0.
  int page = 0;
  bool shows_haircuts = false;
};

/// Draws the content of the appearance menu.
class SkinForm {
 public:
  explicit SkinForm(Game& game);

  std::string title(const Appearance& look) const;
  // `back_view` is used only while the state shows haircuts.
  void draw(FormMarkup& form, const Appearance& look, const SkinMenuState& state, std::string_view back_view) const;

 private:
  void draw_left_column(FormMarkup& form, const Appearance& look, const SkinMenuState& state) const;
  void draw_genders(FormMarkup& form, const Appearance& look) const;
  void draw_right_column(FormMarkup& form, const Appearance& look) const;
  void draw_tone_button(FormMarkup& form, Vec2 place, const Appearance& look) const;
  void draw_badge_button(FormMarkup& form, Vec2 place, Badge badge, const Appearance& look) const;

  // Not owned, so the translator has to outlive the form.
  const Translator& translate_;
  bool offers_pride_badge_;
};

}  // namespace terravox
