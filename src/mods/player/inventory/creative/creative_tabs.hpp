/*
 * Describes the creative tabs as one compile-time table, from which the pages, their buttons and
 * their form fields take their names and places. An id doubles as the index of its row, so the
 * enum and the table must change together. The rows are filled by position, so the order of the
 * fields in `CreativeTab` matters as well.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// In the order of `creative_tabs`.
enum class CreativeTabId { blocks, stairs, bluestone, mobs, misc, food, tools, matr, brew, all, inv };

/// One tab of the creative inventory. Each is a page of its own.
struct CreativeTab {
  CreativeTabId id;
  std::string_view name;
  std::string_view title;
  // The form field that reports a press of this tab's button. It can differ from `name`: the tab
  // "all" answers to "default".
  std::string_view select_field;
  std::string_view icon_item;
  Vec2 button_place;
  // Kept apart from `button_place` because the icon sits a little to the right of the button's
  // corner and below it.
  Vec2 icon_place;

  // The tab "misc" gives "inventory:creative_misc".
  std::string page_name() const { return "inventory:creative_" + std::string(name); }
  // These two stand in a column at x = 10.15, while the other tabs form a row at y = -0.35.
  bool is_at_the_side() const { return id == CreativeTabId::all || id == CreativeTabId::inv; }
  bool has_search() const { return id == CreativeTabId::all || id == CreativeTabId::stairs; }
};

// clang-format off
inline constexpr std::array<CreativeTab, 11> creative_tabs{{
    {CreativeTabId::blocks, "blocks", "Building Blocks", "build", "default:dirt_with_grass",
     {-0.28, -0.35}, {-0.12, -0.15}},
    {CreativeTabId::stairs, "stairs", "Carved Blocks", "stairs", "stairs:stair_default_mossycobble",
     {0.88, -0.35}, {1.03, -0.15}},
    {CreativeTabId::bluestone, "bluestone", "Bluestone and Transport", "bluestone", "voltics_lightstone:lightstone_on",
     {2.05, -0.35}, {2.2, -0.15}},
    {CreativeTabId::mobs, "mobs", "Mob Spawning Eggs", "mobs", "mobs_animal:cow", {3.22, -0.35}, {3.38, -0.15}},
    {CreativeTabId::misc, "misc", "Things and Decorations", "misc", "bucket:bucket_lava", {4.4, -0.35}, {4.57, -0.15}},
    {CreativeTabId::food, "food", "Food and Seeds", "food", "default:apple", {5.57, -0.35}, {5.73, -0.15}},
    {CreativeTabId::tools, "tools", "Tools and Armor", "tools", "default:pick_emerald", {6.74, -0.35}, {6.87, -0.15}},
    {CreativeTabId::matr, "matr", "Items and Dyes", "matr", "default:ruby", {7.91, -0.35}, {8.07, -0.15}},
    {CreativeTabId::brew, "brew", "Potions", "brew", "vessels:glass_bottle", {9.07, -0.35}, {9.22, -0.15}},
    {CreativeTabId::all, "all", "Search Items", "default", "default:paper", {10.15, 0.85}, {10.28, 0.995}},
    {CreativeTabId::inv, "inv", "Inventory", "inv", "default:chest", {10.15, 6.94}, {10.28, 7.085}},
}};
// clang-format on

constexpr const CreativeTab& creative_tab(CreativeTabId id) {
  // No search by id takes place: `brew` has the value 8 and reads row 8. An id without a row would
  // index past the array.
  return creative_tabs[static_cast<std::size_t>(id)];
}

}  // namespace terravox
