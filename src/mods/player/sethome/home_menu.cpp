/*
 * Shows the home menu and its yes/no questions, and turns the answers into calls of `SetHome`.
 * Each form goes out under one name, so a single input handler receives the answers to the menu
 * and to the questions and tells them apart by their fields. Changes are passed on as the same
 * parameter texts that `SetHome::set` takes from its chat command, and the menu is then built
 * anew. The only state kept between answers is each player's page number; the list of public homes
 * is gathered afresh whenever it is needed.
 */
#include "mods/player/sethome/home_menu.hpp"

#include <algorithm>

#include "builtin/game/handlers.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "mods/player/sethome/sethome.hpp"
#include "mods/player/sethome/stored_homes.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/forms/form_syntax.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/players/players.hpp"
#include "support/geometry/position_text.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr std::string_view menu_name = "sethome:homes";
/// With the owner's name, the field of a public home's button.
constexpr std::string_view visit_prefix = "->";
// The eight homes fill four rows. The last starts at 4.8 + 3 * 1.4 = 9.0 and its button ends at
// 10.3, just above the paging buttons at 10.7, so a fifth row would run into them.
constexpr int homes_per_page = 8;
constexpr int homes_per_row = 2;
// Counts bytes after escaping, so escape characters and multi-byte letters use up more of it.
constexpr std::size_t max_description_bytes = 24;

std::vector<PlayerHandle> public_home_owners(const Players& players) {
  // Homes are read from the player's own attributes, so only owners who are online can be listed.
  std::vector<PlayerHandle> owners = players.online_players();
  std::erase_if(owners, [](PlayerHandle player) { return !read_home(player, public_home_key); });
  return owners;
}

// Rounds up: 8 owners give 1 page, 9 give 2, and none give 0.
int count_pages(const std::vector<PlayerHandle>& owners) {
  return (static_cast<int>(owners.size()) + homes_per_page - 1) / homes_per_page;
}

/// The escaped text, cut short between characters and between escape pairs.
std::string short_description(std::string_view typed) {
  std::string description(cut_at_character(escape_form_text(typed), max_description_bytes));
  // Counts the escape characters at the end. An even number is made of whole pairs, but with an
  // odd one the last has lost the character that it escaped, and would swallow whatever follows
  // the text. So a cut that leaves one at the end drops it, while a cut that leaves two keeps
  // both.
  const auto last_plain =
      std::find_if(description.rbegin(), description.rend(), [](char letter) { return letter != form_escape; });
  if ((last_plain - description.rbegin()) % 2 == 1) description.pop_back();
  return description;
}

ImageButton plain_button(std::string_view name, std::string_view caption) {
  return {.texture = "blank.png", .name = name, .caption = caption};
}

void add_heading(FormMarkup& form, double y, std::string_view text) {
  form.form_image({0, y, 1, 1}, "sethome.png").form_label({1, y + 0.2}, text);
}

}  // namespace

// `homes` is still being constructed when it is passed in, so it may only be stored here, not
// called. The handlers keep `this`, so the menu must stay at its address while they can run.
HomeMenu::HomeMenu(Game& game, SetHome& homes, const DefaultMod& base, const PlayerApi& bodies)
    : game_(game), homes_(homes), base_(base), bodies_(bodies), translate_(game.tongulib.translator_for("sethome")) {
  game.handlers.add_form_input_handler([this](PlayerHandle player, std::string_view name, const FormFields& fields) {
    if (name != menu_name) return false;
    handle_fields(player, fields);
    return true;
  });
  // Covers those who leave with the form still open, whose page was not forgotten by closing it.
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { pages_.forget(player); });
}

void HomeMenu::show(PlayerHandle player) {
  const std::vector<PlayerHandle> owners = public_home_owners(game_.players);
  const int page_count = count_pages(owners);
  const int page = shown_page(player, page_count);

  FormMarkup form = base_.plain_window(9.21, 11.4);
  form.form_image_exit_button({8.55, -0.1, 0.75, 0.75}, close_button);
  add_own_homes(form, player);

  add_heading(form, 3.7, translate_("Other Player's Homes"));
  // With no pages `page` is 0, and `max` keeps the index from becoming negative. Page 3 starts at
  // index 16, so with 17 owners it shows one home.
  const int first = std::max(page - 1, 0) * homes_per_page;
  for (int place = 0; place < homes_per_page && first + place < std::ssize(owners); ++place) {
    add_public_home(form, owners[first + place], place);
  }
  add_paging(form, page, page_count);
  player.show_form(menu_name, form);
}

// Paging and the player's own buttons come first because they show a form again, for which the
// page must be kept. Closing does not end the work: the buttons of public homes are exit buttons,
// so one answer can both close the form and choose a home.
void HomeMenu::handle_fields(PlayerHandle player, const FormFields& fields) {
  if (turn_page(player, fields) || answer_own_home_button(player, fields)) return;

  if (fields.closes_form()) pages_.forget(player);
  visit_chosen_home(player, fields);
}

// The new page is stored unchecked, since `shown_page` brings it into range whenever it is read.
// "next" on page 3 of 3 stores 4, which is shown as 3, and a "prev" after that leads to 2. The
// count is taken anew, as owners may have come or gone since the form was sent.
bool HomeMenu::turn_page(PlayerHandle player, const FormFields& fields) {
  const int page_count = count_pages(public_home_owners(game_.players));
  const int page = shown_page(player, page_count);
  const std::pair<std::string_view, int> turns[] = {
      {"first", 1}, {"prev", page - 1}, {"next", page + 1}, {"last", page_count}};

  for (const auto& [button, new_page] : turns) {
    if (!fields.has(button)) continue;
    pages_.of(player) = new_page;
    show(player);
    return true;
  }
  return false;
}

// The plain buttons only ask; the "confirm_" fields, which come from the questions, make the
// change. Any of these fields counts as answered, even when no question appears because the
// position is unusable.
bool HomeMenu::answer_own_home_button(PlayerHandle player, const FormFields& fields) {
  if (fields.has("set_home")) {
    ask_to_set_private_home(player);
  } else if (fields.has("confirm_set_home")) {
    set_and_show(player, "");
  } else if (fields.has("set_public_home")) {
    ask_to_set_public_home(player);
  } else if (fields.has("confirm_set_public_home")) {
    const std::string_view typed = fields.text("home_name").value_or("");
    // The text is escaped here because `SetHome::set` stores a description as it gets it. An empty
    // one is sent as plain "public", for which `set` fills in the default description.
    set_and_show(player, typed.empty() ? "public" : "public name " + short_description(typed));
  } else if (fields.has("remove_public_home")) {
    ask_to_remove_public_home(player);
  } else if (fields.has("confirm_remove_public_home")) {
    set_and_show(player, "public delete");
  } else if (fields.has("cancel_set")) {
    show(player);
  } else {
    return false;
  }
  return true;
}

// The field carries the owner's name, so "->sam" visits sam whatever the list looks like by now.
// If sam has left meanwhile, `go` tells the player so.
void HomeMenu::visit_chosen_home(PlayerHandle player, const FormFields& fields) {
  for (const auto& [field, value] : fields.values) {
    if (!field.starts_with(visit_prefix)) continue;
    homes_.go(player, std::string_view(field).substr(visit_prefix.size()));
    return;
  }
}

// The result can be ignored: `set` reports to the player itself, and the menu shows whatever is
// stored now.
void HomeMenu::set_and_show(PlayerHandle player, std::string_view param) {
  homes_.set(player, param);
  show(player);
}

// The position in the question is the one at the time of asking. `set` looks at the player again
// on "Yes", so someone who has moved gets a home at the new place.
void HomeMenu::ask_to_set_private_home(PlayerHandle player) const {
  if (!position_usable(player.obj_position())) return;
  const std::string text = translate_("Are you sure you want to update your Private Home point at @1?",
                                      format_position(player.obj_position(), 1));
  player.show_form(menu_name, question(text, "confirm_set_home"));
}

void HomeMenu::ask_to_set_public_home(PlayerHandle player) const {
  if (!position_usable(player.obj_position())) return;
  const std::string text = translate_("Are you sure you want to update your Public Home point at @1?",
                                      format_position(player.obj_position(), 1));
  FormMarkup form = question(text, "confirm_set_public_home");
  // The field starts out filled with the default name, so an unchanged form sends that as if it
  // were typed.
  form.form_field({1.3, 1.15, 6, 1}, "home_name", translate_("Enter Home name:"), translate_("My Home"));
  player.show_form(menu_name, form);
}

void HomeMenu::ask_to_remove_public_home(PlayerHandle player) const {
  const std::string text = translate_("Are you sure you want to delete your Public Home point?");
  player.show_form(menu_name, question(text, "confirm_remove_public_home"));
}

int HomeMenu::shown_page(PlayerHandle player, int page_count) {
  const int* stored = pages_.find(player);
  // The lower bound comes first, so that the upper one wins when there are no pages. Nothing
  // stored gives 1, a stored 5 with 3 pages gives 3, and with 0 pages the result is 0.
  // `std::clamp` would not do, as its bounds must not cross.
  return std::min(std::max(stored ? *stored : 1, 1), page_count);
}

// Undoes the escaping under which descriptions are stored; the default is plain text already.
std::string HomeMenu::description_of(PlayerHandle owner) const {
  const std::optional<std::string> stored = owner.player_attr_read(public_home_description_key);
  return stored ? unescape_form_text(*stored) : translate_("My Home");
}

FormMarkup HomeMenu::question(std::string_view text, std::string_view yes_field) const {
  FormMarkup form = base_.plain_window(8.01, 2.5);
  form.form_label({0.1, 0}, text);
  form.form_image_button({1, 1.9, 3, 0.8}, plain_button(yes_field, translate_("Yes")));
  form.form_image_button({4, 1.9, 3, 0.8}, plain_button("cancel_set", translate_("No")));
  return form;
}

void HomeMenu::add_own_homes(FormMarkup& form, PlayerHandle player) const {
  add_heading(form, 0, translate_("Your Home"));

  const std::optional<Vec3> home = read_home(player, private_home_key);
  form.form_label({0.2, 1.2}, home ? translate_("Private Home point:\n@1", format_position(*home, 0))
                                   : translate_("Private Home point:\nnot set!"));
  form.form_image_button({5, 1.3, 2, 0.8}, plain_button("set_home", translate_("Update")));

  // Shared by both branches, so that the row looks the same with or without a public home. "Set"
  // and "Update" also send the same field and lead to the same question.
  constexpr Vec2 public_label{0.2, 2.4};
  constexpr FormRect public_button{5, 2.5, 2, 0.8};
  if (const std::optional<Vec3> public_home = read_home(player, public_home_key)) {
    form.form_label(public_label, translate_("Public Home point:\n@1 - @2", format_position(*public_home, 0),
                                             description_of(player)));
    form.form_image_button(public_button, plain_button("set_public_home", translate_("Update")));
    form.form_image_button({7, 2.5, 2, 0.8}, plain_button("remove_public_home", translate_("Remove")));
  } else {
    form.form_label(public_label, translate_("Public Home point:\nnot set!"));
    form.form_image_button(public_button, plain_button("set_public_home", translate_("Set")));
  }
}

// `place` counts from 0 within the page, row by row. Place 5 is in row 2 and the right column, at
// x = 4.7 and y = 7.6.
void HomeMenu::add_public_home(FormMarkup& form, PlayerHandle owner, int place) const {
  const int row = place / homes_per_row;
  const double x = 0.2 + 4.5 * (place % homes_per_row);
  const double y = 4.8 + 1.4 * row;
  const std::string& name = owner.player_login_name();

  form.form_image({x, y + 0.2, 1, 1}, bodies_.preview(owner, PreviewPart::head));
  form.form_label({x + 1, y}, name);
  form.form_image_exit_button({x + 1, y + 0.5, 3.3, 0.8},
                              plain_button(std::string(visit_prefix) + name, description_of(owner)));
}

void HomeMenu::add_paging(FormMarkup& form, int page, int page_count) const {
  constexpr double y = 10.7;
  form.form_image_button({0.6, y, 1, 0.8}, plain_button("first", "<<"));
  form.form_image_button({1.6, y, 1, 0.8}, plain_button("prev", "<"));
  // A button used as a label: its empty name matches none of the fields that the handlers look
  // for.
  form.form_image_button({2.6, y, 4, 0.8}, plain_button("", translate_("Page: @1 of @2", page, page_count)));
  form.form_image_button({6.6, y, 1, 0.8}, plain_button("next", ">"));
  form.form_image_button({7.6, y, 1, 0.8}, plain_button("last", ">>"));
}

}  // namespace terravox
