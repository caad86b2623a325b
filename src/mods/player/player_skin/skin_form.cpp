/*
 * Turns an `Appearance` and a `SkinMenuState` into the elements of the appearance menu, and
 * changes neither. `draw` puts down the left column, then either the haircut grid with the back
 * view or the genders with the right column, and the row of skins last. The button names are the
 * link to `PlayerSkin::handle_fields`, which looks for the same texts, so a name has to change in
 * both places.
 */
#include "mods/player/player_skin/skin_form.hpp"

#include <fmt/format.h>

#include "builtin/tongulib/languages.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/player_api/body_preview.hpp"
#include "mods/player/player_skin/menu_buttons.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

using namespace appearance_menu;

constexpr int haircuts_per_row = 5;

constexpr FormRect cape_rect{0.3, 1, 1, 1};
constexpr FormRect nametag_rect{0.3, 2.2, 1, 1};
constexpr FormRect haircut_rect{0.3, 3.4, 1, 1};
constexpr FormRect male_rect{1.75, 1.2, 2.6, 3.2};
// The two gender pictures touch: the male one starts at 1.75 and is 2.6 wide, which ends it at
// 4.35. The female one ends at 6.95, short of the right column.
constexpr FormRect female_rect{4.35, 1.2, 2.6, 3.2};
constexpr FormRect back_view_rect{7, 0.8, 1.75, 3.5};

constexpr double right_column_x = 7.5;
constexpr double right_column_spacing = 1.2;
// Two steps of 1.2 below a column that starts at 1, so tone, mask and badges stand at 1, 2.2 and
// 3.4.
constexpr double badge_row_y = 3.4;

/// A picture on the plate of an inventory button.
void add_plate_button(FormMarkup& form, Vec2 place, std::string_view name, std::string_view picture) {
  form.form_image_button({place.x, place.y, 1, 1},
                         {.texture = fmt::format("inventory_button.png^{}", picture),
                          .name = name,
                          .draw_border = false,
                          .pressed_texture = fmt::format("inventory_button_pressed.png^{}", picture)});
}

void draw_haircut_grid(FormMarkup& form, const Appearance& look) {
  const int count = haircut_count(look.gender);
  // Numbers are compared modulo the count, because 0 and the count itself both mean the last
  // haircut here. With 10 haircuts, 0 and 10 mark the tenth button and 13 marks the third. The
  // count must not be 0.
  const int worn = floor_mod(look.haircut, count);
  Appearance sample = look;
  for (sample.haircut = 1; sample.haircut <= count; ++sample.haircut) {
    const int column = (sample.haircut - 1) % haircuts_per_row;
    const int row = (sample.haircut - 1) / haircuts_per_row;
    // Haircut 7 falls in column 1 of row 1, at 2.75 and 1.4. Rows are 0.9 apart and cells 1 high,
    // so they overlap by 0.1. Five columns end at 6.75, just before the back view.
    const FormRect rect{1.75 + column, 0.5 + 0.9 * row, 1, 1};
    form.form_image(rect, front_preview(sample.sample_texture(), PreviewPart::head));
    add_choice_button(form, rect, fmt::format("haircut{}", sample.haircut), sample.haircut % count == worn);
  }
}

void draw_skin_row(FormMarkup& form, const Appearance& look, int page) {
  Appearance sample = look;
  for (int column = 0; column < skins_per_page; ++column) {
    // Pages and columns count from 0 and skins from 1, so column 3 of page 2 shows skin 2 * 5 + 3
    // + 1 = 14.
    sample.skin = page * skins_per_page + column + 1;
    std::string texture = sample.sample_texture();
    if (look.wears_mask) texture = fmt::format("({}^{})", texture, face_mask_texture);
    add_row_choice(form, column, front_preview(texture), fmt::format("skin{}", sample.skin), sample.skin == look.skin);
  }
  add_page_buttons(form);
}

}  // namespace

// The language is looked up once, so a later change of the setting does not bring the pride badge
// in or out for this form.
SkinForm::SkinForm(Game& game)
    : translate_(game.tongulib.translator_for("player_skin")),
      offers_pride_badge_(string_table_language(game.settings, game.environment) != "ru") {}

std::string SkinForm::title(const Appearance& look) const {
  const std::string title = translate_("Appearance");
  return look.is_dark ? fmt::format("{}, {}", title, translate_("Black Mode")) : title;
}

void SkinForm::draw(FormMarkup& form, const Appearance& look, const SkinMenuState& state,
                    std::string_view back_view) const {
  draw_left_column(form, look, state);
  if (state.shows_haircuts) {
    draw_haircut_grid(form, look);
    // The back view spans 7 to 8.75 and takes the place of the right column, which is why the two
    // are not drawn together.
    form.form_image(back_view_rect, back_view);
  } else {
    draw_genders(form, look);
    draw_right_column(form, look);
  }
  draw_skin_row(form, look, state.page);
}

void SkinForm::draw_left_column(FormMarkup& form, const Appearance& look, const SkinMenuState& state) const {
  add_icon_button(form, cape_rect, "player_cape", "player_skin_cape.png");
  form.form_tooltip("player_cape", translate_("Cape"));
  add_icon_button(form, nametag_rect, "player_nametag", "player_skin_nametag.png");
  form.form_tooltip("player_nametag", translate_("Name Color"));

  // The button keeps its name in both views, since the same field switches there and back. In the
  // haircut view it shows the portrait and has no tooltip.
  if (state.shows_haircuts) {
    add_icon_button(form, haircut_rect, "haircut", portrait_texture(look.is_dark));
  } else {
    add_icon_button(form, haircut_rect, "haircut", "player_skin_haircut.png");
    form.form_tooltip("haircut", translate_("Haircut"));
  }
}

void SkinForm::draw_genders(FormMarkup& form, const Appearance& look) const {
  const auto draw_gender = [&](Gender gender, FormRect rect, std::string_view tooltip) {
    form.form_item_image(rect, Appearance{.gender = gender, .is_dark = look.is_dark}.preview_node());
    add_choice_button(form, rect, name_of(gender), gender == look.gender);
    form.form_tooltip(name_of(gender), translate_(tooltip));
  };
  draw_gender(Gender::male, male_rect, "Male");
  draw_gender(Gender::female, female_rect, "Female");
}

void SkinForm::draw_right_column(FormMarkup& form, const Appearance& look) const {
  // Without a badge row the two remaining buttons move down to 1.7 and 2.9.
  const double top = look.is_dark || offers_pride_badge_ ? 1 : 1.7;
  draw_tone_button(form, {right_column_x, top}, look);

  add_plate_button(form, {right_column_x, top + right_column_spacing}, "virus_mask",
                   look.wears_mask ? "player_skin_virus.png^player_skin_virus_mask.png" : "player_skin_virus.png");
  form.form_tooltip("virus_mask", translate_("Stop COVID-19"));

  // Two badges stand at 7 and 8, around the middle of the column. A single one stays at 7.5.
  const double spread = look.is_dark && offers_pride_badge_ ? 0.5 : 0;
  if (offers_pride_badge_) draw_badge_button(form, {right_column_x - spread, badge_row_y}, Badge::pride, look);
  if (look.is_dark) draw_badge_button(form, {right_column_x + spread, badge_row_y}, Badge::panafrican, look);
}

void SkinForm::draw_tone_button(FormMarkup& form, Vec2 place, const Appearance& look) const {
  // The picture shows the present tone, while the tooltip names the one that a click leads to.
  add_plate_button(form, place, "player_color", portrait_texture(look.is_dark));
  if (look.is_dark) {
    form.form_tooltip("player_color", translate_("Light Mode"));
  } else {
    form.form_tooltip("player_color", translate_("Black Mode"), "#000000", "#ffffff");
  }
}

void SkinForm::draw_badge_button(FormMarkup& form, Vec2 place, Badge badge, const Appearance& look) const {
  const std::string name = fmt::format("badge_{}", name_of(badge));
  add_plate_button(form, place, name, fmt::format("player_skin_{}_btn{}.png", name, badge == look.badge ? "_on" : ""));
  form.form_tooltip(name, translate_("Pride"));
}

}  // namespace terravox
