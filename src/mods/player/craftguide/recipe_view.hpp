#pragma once

#include <span>
#include <string>
#include <string_view>

#include "builtin/tongulib/translator.hpp"
#include "mods/player/craftguide/guide_index.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

/// A number as the guide stresses it.
std::string guide_highlight(double number);

/// Draws one recipe into the lower part of the guide's form.
class RecipeView {
 public:
  RecipeView(FormMarkup& form, const GuideIndex& index, const Translator& translate)
      : form_(form), index_(index), translate_(translate) {}

  void draw(const GuideRecipe& recipe);

 private:
  void draw_entry(std::string_view entry, Vec2 place);
  void draw_method_marker(const GuideRecipe& recipe);
  void draw_output(const GuideRecipe& recipe);
  /// A second tooltip for a group or a fuel, which takes the place of the plain title.
  void draw_details(std::string_view item, std::span<const std::string_view> groups = {});
  std::string_view title_of(std::string_view item) const;

  FormMarkup& form_;
  const GuideIndex& index_;
  const Translator& translate_;
};

}  // namespace terravox
