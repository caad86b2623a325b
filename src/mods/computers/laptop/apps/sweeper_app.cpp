/*
 * Draws the mine field and turns pressed buttons into calls on Sweeper, which holds the rules.
 * Each request fetches the SweeperState from the ram disk and wraps it in a fresh Sweeper, so the
 * game lives in that record alone. formspec starts a game when the record holds none that fits,
 * and receive_fields ignores cell clicks until then. Cell buttons carry their place in the field
 * name, written by cell_field and read back by cell_named.
 */
#include "mods/computers/laptop/apps/sweeper_app.hpp"

#include <charconv>

#include "builtin/common/debug_output.hpp"
#include "mods/computers/laptop/apps/sweeper_game.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "platform/server/log.hpp"
#include "support/text/color.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view cell_prefix = "field:";
// Shared by the six level buttons; the caption that comes back as the value tells them apart.
constexpr std::string_view reset_button = "reset";
constexpr std::string_view mark_button = "mark_mode";
/// Cells lie closer than their buttons are wide.
constexpr double column_pitch = 0.8;
constexpr double row_pitch = 0.85;
constexpr FormRect counters_area{11.75, 0.5, 3.2, 1.15};

struct GridCell {
  int column;
  int row;
};

SweeperState& state_of(Kernova& os) {
  return *os.bdev().get_app_storage<SweeperState>(DiskType::ram, sweeper_app_name);
}

// The whole text must be a number that fits an int: "12x" and " 3" give nothing, while "-1" passes
// and is turned down later by Sweeper::get.
std::optional<int> whole_number(std::string_view text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

/// Only "field:" column ":" row, each a whole number.
std::optional<GridCell> cell_named(std::string_view name) {
  if (!name.starts_with(cell_prefix)) return std::nullopt;
  // Empty parts are kept so that "field:3::7" makes three parts and is refused, while "field:3:7"
  // gives column 3 and row 7.
  const std::vector<std::string_view> parts = split_text(name.substr(cell_prefix.size()), ':', EmptyFields::keep);
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> column = whole_number(parts[0]);
  const std::optional<int> row = whole_number(parts[1]);
  if (!column || !row) return std::nullopt;
  return GridCell{*column, *row};
}

std::string cell_field(int column, int row) {
  return std::string(cell_prefix) + std::to_string(column) + ":" + std::to_string(row);
}

void click(Sweeper& game, bool mark_mode, GridCell clicked) {
  const SweeperCell* cell = game.get(clicked.column, clicked.row);
  // reveal counts a cell each time it is called, so a cell already uncovered must not reach it.
  if (!cell || cell->is_revealed) return;
  if (mark_mode) {
    game.toggle_bomb_mark(clicked.column, clicked.row);
  } else {
    game.reveal(clicked.column, clicked.row);
  }
}

void draw_cell(FormMarkup& form, const Theme& theme, const SweeperCell& cell, int column, int row, double size) {
  // Columns and rows count from 1, so at size 0.7 the first cell lies at 0.56 and 0.595, one pitch
  // in from the corner.
  const FormRect area{column * size * column_pitch, row * size * row_pitch, size, size};
  const std::string name = cell_field(column, row);
  const std::string button(theme.field("minor_button"));
  // Only a covered cell is a button, and its look depends on the mark alone, so the form does not
  // give a bomb away.
  if (!cell.is_revealed) {
    const std::string texture =
        cell.is_marked() ? button + "^" + std::string(theme.get_texture("laptop_tnt.png")) : button;
    form.form_image_button(area, {.texture = texture, .name = name});
  } else if (cell.is_bomb) {
    form.form_image(area, theme.get_texture("laptop_boom.png"));
  } else if (cell.count > 0) {
    const Vec2 place{(column + 0.4) * size * column_pitch, (row + 0.1) * size * row_pitch};
    theme.get_label(form, place, std::to_string(cell.count));
  }
}

void draw_side_panel(FormMarkup& form, const Theme& theme, const SweeperState& data) {
  form.form_background(counters_area, theme.field("contrast_background"));
  const std::string fields = "Fields: " + std::to_string(data.open_count) + "/" + std::to_string(data.open_all);
  const std::string bombs = "Bomb: " + std::to_string(data.bomb_count) + "/" + std::to_string(data.bomb_all);
  theme.get_label(form, {11.75, 0.5}, fields, "contrast");
  theme.get_label(form, {11.75, 1}, bombs, "contrast");
  double y = 2;
  for (const SweeperLevel& level : level_config) {
    theme.get_button(form, {12, y, 2.6, 0.8}, "major", reset_button, level.name);
    ++y;
  }
  // The caption names the mode in force, the longer text the one a press leads to.
  const bool marking = data.mark_mode.value_or(false);
  theme.get_button(form, {12, 9, 2.6, 0.8}, "minor", mark_button, marking ? "mark" : "reveal",
                   marking ? "change to reveal mode" : "change to mark mode");
}

}  // namespace

std::optional<FormMarkup> SweeperApp::formspec(AppContext&, Kernova& os) const {
  SweeperState& data = state_of(os);
  Sweeper game(data);
  // level() is also null for a record whose grid does not match its level, so after this the get
  // calls below find a cell at every place.
  if (!game.level()) game.init(first_level, os.laptop().game.random);
  const SweeperLevel& level = *game.level();

  const Theme& theme = os.theme();
  FormMarkup form;
  for (int column = 1; column <= level.width; ++column) {
    for (int row = 1; row <= level.height; ++row)
      draw_cell(form, theme, *game.get(column, row), column, row, level.button_size);
  }
  draw_side_panel(form, theme, data);
  return form;
}

void SweeperApp::receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const {
  SweeperState& data = state_of(os);
  Sweeper game(data);
  for (const auto& [name, value] : fields.values) {
    if (const std::optional<GridCell> clicked = cell_named(name); clicked && game.level()) {
      click(game, data.mark_mode.value_or(false), *clicked);
    }
  }
  if (const std::optional<std::string_view> pressed = fields.text(reset_button)) {
    // init compares the name exactly with the level table, so colour codes around the caption have
    // to go first.
    const std::string level = strip_color_codes(*pressed);
    // The log writes control characters as escapes, so a forged name cannot steer the console.
    if (!game.init(level, os.laptop().game.random)) debug_log(os.laptop().game.log, {"ERROR: WRONG LEVEL", level});
  } else if (fields.has(mark_button)) {
    // Reveal mode is stored as unset rather than false.
    data.mark_mode = data.mark_mode.value_or(false) ? std::nullopt : std::optional<bool>(true);
  }
}

}  // namespace terravox
