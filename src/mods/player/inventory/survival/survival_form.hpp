#pragma once

#include <string>
#include <string_view>

#include "mods/player/inventory/page_viewer.hpp"
#include "platform/forms/form_markup.hpp"
#include "support/records/value.hpp"

namespace terravox {

inline constexpr std::string_view survival_init_channel = "inventory:init";
inline constexpr std::string_view craft_guide_field = "craftguide";
/// The one list of the inventory in which a player divides a stack.
inline constexpr std::string_view split_inventory_list = "main";

inline std::string split_inventory_name(std::string_view player_name) {
  return std::string(player_name) + "_split";
}

/// What the survival page has in common for all players, and what a client is sent to build it from.
struct SurvivalLayout {
  FormMarkup gui;
  bool has_armor = false;
  FormMarkup button_formspec;

  Value to_message() const;
  static SurvivalLayout from_message(const Value& message);
};

FormMarkup make_survival_form(const SurvivalLayout& layout, const PageViewer& viewer);

}  // namespace terravox
