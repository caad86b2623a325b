#pragma once

#include <string_view>

#include "builtin/tongulib/translator.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

class DefaultMod;

inline constexpr std::string_view bed_form_name = "beds_form";
inline constexpr std::string_view leave_button = "leave";
inline constexpr std::string_view force_button = "force";

/// How many players lie in bed, of how many online.
struct BedCount {
  int in_bed = 0;
  int online = 0;
};

/// More than half of those online are in bed.
inline bool is_majority(BedCount count) {
  return count.online / 2.0 < count.in_bed;
}

/// What every bed form has: the window and the button that gets the player up.
FormMarkup make_bed_form_base(const DefaultMod& base, const Translator& S);
FormMarkup finished_bed_form(const FormMarkup& base_form, const Translator& S);
/// With a majority in bed, and the skip on, anyone in bed may force it.
FormMarkup bed_count_form(const FormMarkup& base_form, const Translator& S, BedCount count, bool skip_enabled);

}  // namespace terravox
