#pragma once

#include <string>
#include <string_view>

#include "builtin/tongulib/translator.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

class DefaultMod;

inline constexpr std::string_view chest_list = "main";

/// The side of a large chest that a player opened.
enum class ChestHalf { left, right };

/// The forms and titles of the single and the large chest.
struct ChestForms {
  ChestForms(const DefaultMod& base, const Translator& translate);

  /// From either side, the left half's slots show above those of the right half.
  FormMarkup form_of_half(ChestHalf half, NodePos partner) const;

  const std::string small_title;
  const std::string large_title;
  const FormMarkup small_form;
  /// All of the large form but the two chests' lists.
  const FormMarkup large_head;
};

}  // namespace terravox
