#pragma once

#include <string>

#include "builtin/tongulib/translator.hpp"
#include "mods/world/default/furnace/furnace_fire.hpp"
#include "mods/world/default/furnace/gauged_form.hpp"
#include "platform/forms/form_markup.hpp"

namespace terravox {

/// Where a furnace's form shows the fuel that is left and how far the item has cooked.
inline constexpr FormRect furnace_fire_gauge{3, 1.5, 1, 1};
inline constexpr FormRect furnace_arrow_gauge{4, 1.5, 1, 1};
/// The fire gauge of a furnace that does not burn.
inline constexpr char furnace_cold_fire[] = "default_furnace_fire_bg.png";

/// The arrow gauge with that share of it filled, as every kind of furnace shows how far its item has cooked.
FormMarkup furnace_arrow_at(int percent);

/// The left of a furnace's form: the picture of the node, its title, and the source and fuel slots on their cells.
/// `gui` is the standard container window. Every kind of furnace lays it out alike.
FormMarkup furnace_input_side(FormMarkup gui, std::string_view icon, std::string_view title);

/// What players see of a furnace: its form and its hover text. Every burning furnace asks for both each second, so
/// the parts that never change are built and translated once.
class FurnaceDisplay {
 public:
  /// `gui` is the standard container window.
  FurnaceDisplay(const FormMarkup& gui, const Translator& translate);

  FormMarkup get_furnace_active_formspec(int fuel_percent, int item_percent) const;
  const FormMarkup& get_furnace_inactive_formspec() const { return inactive_form_; }

  std::string describe(const FurnaceStatus& status) const;

 private:
  std::string describe_item(const FurnaceStatus& status) const;
  std::string describe_fuel(const FurnaceStatus& status) const;

  const Translator& translate_;
  GaugedForm active_form_;
  FormMarkup inactive_form_;
  std::string active_title_;
  std::string inactive_title_;
  std::string not_cookable_;
  std::string empty_text_;
  std::string output_full_;
};

}  // namespace terravox
