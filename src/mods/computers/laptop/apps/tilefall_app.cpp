/*
 * Connects the falling-blocks rules to the form, the buttons and the timer. Each entry point
 * fetches the record through game_of and wraps it with rules for that one call, so the game lives
 * in the TilefallStore on the ram disk. start_game fills the store and arms the timer, on_timer
 * moves the game a step, and receive_fields applies the keys in between.
 */
#include "mods/computers/laptop/apps/tilefall_app.hpp"

#include "mods/computers/laptop/apps/tilefall_game.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"

namespace terravox {
namespace {

constexpr std::string_view new_game_button = "new";

/// A control of the pad: its field, caption and place.
struct TilefallKey {
  std::string_view field;
  std::string_view caption;
  double x;
  double y;
};

// The field names must match those that controls_in asks for; places are relative to the container
// opened in draw_game.
constexpr TilefallKey keys[] = {
    {"rotateleft", "L", 6, 5}, {"down", "v", 7, 5}, {"rotateright", "R", 8, 5},
    {"left", "<", 6, 6},       {"drop", "V", 7, 6}, {"right", ">", 8, 6},
};

/// The running game, or null. A record that is no game is dropped.
TilefallState* game_of(Kernova& os) {
  TilefallStore& store = *os.bdev().get_app_storage<TilefallStore>(DiskType::ram, tilefall_app_name);
  if (store.t && !Tilefall::is_playable(*store.t)) store.t.reset();
  return store.t ? &*store.t : nullptr;
}

// An empty theme colour means no monochrome, so the blocks keep their own tints.
std::optional<std::string> monochrome_of(const Theme& theme) {
  const std::string_view color = theme.field("monochrome_textcolor");
  return color.empty() ? std::nullopt : std::optional<std::string>(color);
}

Tilefall rules(Kernova& os, TilefallState& data) {
  return Tilefall(data, os.laptop().game.random, monochrome_of(os.theme()));
}

void start_game(Kernova& os) {
  os.bdev().get_app_storage<TilefallStore>(DiskType::ram, tilefall_app_name)->t =
      Tilefall::new_game(os.laptop().game.random, monochrome_of(os.theme()));
  os.timer().timer_arm(step_seconds);
}

TilefallControls controls_in(const FormFields& fields) {
  return {
      .left = fields.has("left"),
      .rotate_left = fields.has("rotateleft"),
      .down = fields.has("down"),
      .drop = fields.has("drop"),
      .rotate_right = fields.has("rotateright"),
      .right = fields.has("right"),
  };
}

void draw_game(FormMarkup& form, const Theme& theme, const TilefallState& data, const Tilefall& game) {
  // Places up to the container's end are relative to (3, 1), so the score label at (6.5, 2.7)
  // shows at (9.5, 3.7).
  form.form_container({3, 1});
  form.form_background({0, -0.05, 4.35, 9}, theme.field("contrast_background"));
  // The fixed blocks and the preview are ready-made markup from the record; only the falling piece
  // is drawn anew for each form.
  form.append(FormMarkup::from_text(data.boardstring));
  form.append(FormMarkup::from_text(data.previewstring));
  form.append(FormMarkup::from_text(game.draw_shape(data.cur, data.x, data.y, data.rot, 0, 0)));
  theme.get_label(form, {6.5, 0.1}, "Next...");
  theme.get_label(form, {6.5, 2.7}, "Score:..." + std::to_string(data.score));
  for (const TilefallKey& key : keys) theme.get_button(form, {key.x, key.y, 1, 1}, "minor", key.field, key.caption);
  theme.get_button(form, {6, 3.5, 3, 1}, "major", new_game_button, "New Game", "Start a new game");
  form.form_container_end();
}

}  // namespace

std::optional<FormMarkup> TilefallApp::formspec(AppContext&, Kernova& os) const {
  const Theme& theme = os.theme();
  FormMarkup form;
  TilefallState* data = game_of(os);
  if (!data) {
    theme.get_button(form, {2, 4, 2, 2}, "major", new_game_button, "New Game", "Start a new game");
    return form;
  }
  draw_game(form, theme, *data, rules(os, *data));
  return form;
}

void TilefallApp::receive_fields(AppContext&, Kernova& os, PlayerHandle, const FormFields& fields) const {
  // Replaces a running game too, and other controls in the same request are ignored.
  if (fields.has(new_game_button)) return start_game(os);
  if (TilefallState* data = game_of(os)) rules(os, *data).key(controls_in(fields));
}

bool TilefallApp::on_timer(AppContext&, Kernova& os, double) const {
  TilefallState* data = game_of(os);
  // False without a game or once a piece is stuck at the top. The record stays then, so the form
  // still shows the last board and score.
  return data && rules(os, *data).tick();
}

}  // namespace terravox
