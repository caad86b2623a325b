#pragma once

#include <string>
#include <string_view>

#include "builtin/tongulib/translated_pattern.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/world/default/furnace/furnace_fire.hpp"
#include "mods/world/default/furnace/gauged_form.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/map/node_metadata.hpp"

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

/// What players see of a furnace: its form and its hover text. Every burning furnace writes both each second, so
/// the parts that never change are built and translated once, and the texts are written into one that is kept.
class FurnaceDisplay {
 public:
  /// `gui` is the standard container window.
  FurnaceDisplay(const FormMarkup& gui, const Translator& translate);

  /// Puts the hover text and the form that tell how the furnace stands into its fields.
  void show(const NodeMetadata& meta, const FurnaceStatus& status);

 private:
  void describe(const FurnaceStatus& status);
  std::string_view describe_item(const FurnaceStatus& status);
  std::string_view describe_fuel(const FurnaceStatus& status);

  GaugedForm active_form_;
  FormMarkup inactive_form_;
  std::string active_title_;
  std::string inactive_title_;
  TranslatedPattern item_and_fuel_;
  std::string not_cookable_;
  std::string empty_text_;
  std::string output_full_;

  /// The hover text, and then the form, as each is written.
  std::string text_;
  std::string item_percent_;
  std::string fuel_percent_;
};

}  // namespace terravox
