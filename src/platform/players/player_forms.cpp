/*
 * Tracks the one form that a client has open, and turns what the player enters into the fields
 * that a handler receives. Showing, rewriting and closing pass through `replace_open_form`, which
 * keeps the index of node forms in step, and then send the client an event. A submission first
 * brings a node's form up to date and completes the entries from the parsed markup. It then closes
 * the form or remembers the typed text, and only after that calls the handler of whoever showed
 * the form.
 */
#include "platform/players/player_forms.hpp"

#include <algorithm>

#include "platform/forms/parsed_form.hpp"
#include "platform/game_hooks.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/players/online_player.hpp"

namespace terravox {
namespace {

// Origin, name and node identify a form. The markup is left out, so new contents for the open form
// count as a rewrite of it and not as another form.
bool is_showing(const OnlinePlayer& player, const OpenForm& form) {
  const std::optional<OpenForm>& open = player.screen.form;
  return open && open->origin == form.origin && open->name == form.name && open->node == form.node;
}

// The result has no typed values, so showing it clears what the player had typed into the form
// before.
OpenForm form_of_node(const OnlinePlayer& player, NodePos pos) {
  std::string markup = player.platform.map.node_metadata_at(pos).meta_read_text(node_form);
  return {.origin = FormOrigin::node, .node = pos, .markup = std::move(markup)};
}

/// What a client sends for an element that was worked without a value being typed.
std::string implied_value(const ParsedForm& form, std::string_view name) {
  if (const ParsedForm::Button* button = form.find_button(name)) return button->caption;
  if (const ParsedForm::TextField* field = form.find_field(name)) return field->value;

  const auto checkbox = std::ranges::find(form.checkboxes, name, &ParsedForm::Checkbox::name);
  // Working a checkbox flips it, so one that the markup has checked sends "false".
  if (checkbox != form.checkboxes.end()) return checkbox->checked ? "false" : "true";
  return name == form_closed_flag ? "true" : "";
}

// An entry's value wins over text typed earlier, which wins over the markup's value. With fields a
// = "1" and b = "2" in the markup, "5" typed into b before and an entry a = "7", the handler gets
// a = "7" and b = "5".
FormFields complete_fields(const ParsedForm& form, const OpenForm& open,
                           const NameMap<std::optional<std::string>>& entries) {
  FormFields fields;
  for (const auto& [name, value] : entries) {
    fields.values[name] = value ? *value : implied_value(form, name);
    const ParsedForm::Button* button = form.find_button(name);
    // An entry for the closing flag itself wins in either order: `emplace` leaves one that is
    // already there, and the assignment above overwrites one that was added here.
    if (button && button->closes_form) fields.values.emplace(form_closed_flag, "true");
  }
  for (const ParsedForm::TextField& field : form.fields) {
    const auto typed = open.typed_values.find(field.name);
    fields.values.emplace(field.name, typed != open.typed_values.end() ? typed->second : field.value);
  }
  return fields;
}

/// Only what a player can type into: a hidden field keeps what the form gave it.
void remember_typed_values(OpenForm& open, const ParsedForm& form, const NameMap<std::optional<std::string>>& entries) {
  for (const auto& [name, value] : entries) {
    const ParsedForm::TextField* field = form.find_field(name);
    if (value && field && !field->is_hidden) open.typed_values[name] = *value;
  }
}

void submit_to_node(OnlinePlayer& player, NodePos pos, const FormFields& fields) {
  Platform& platform = player.platform;
  const NodeTypeDef* definition = platform.map.read_node(pos).definition();
  // A node without a handler swallows the submission, and `submit_open_form` still reports it as
  // done.
  if (!definition || !definition->handle_form_fields) return;

  platform.mods.set_running_mod(definition->item.origin_mod);
  definition->handle_form_fields(platform.game, pos, fields, player.handle);
}

/// Every change of the open form goes through here, so that the players' index of node forms follows it.
void replace_open_form(OnlinePlayer& player, std::optional<OpenForm> form) {
  // The index needs both the old form and the new one, so it is told before the assignment drops
  // the first and moves from the second.
  player.viewed_node_forms.replace(player, player.screen.form, form);
  player.screen.form = std::move(form);
}

}  // namespace

std::string plain_inventory_markup() {
  return FormMarkup()
      .form_size(9, 7.5)
      .form_list(loc_viewer, "craft", {2, 0, 3, 3})
      .form_list(loc_viewer, "craftpreview", {6, 1, 1, 1})
      .form_list(loc_viewer, player_main_list, {0, 3.5, 9, 4})
      .text();
}

void present_form(OnlinePlayer& player, OpenForm form) {
  // Worked out before the form is replaced, as afterwards it would be true for every form.
  const bool is_rewrite = is_showing(player, form);
  if (form.markup.empty()) {
    if (is_rewrite) dismiss_form(player);
    return;
  }
  replace_open_form(player, std::move(form));
  // The name is read from the stored form, since `form` has been moved from.
  player.client.send(FormShown{player.screen.form->name, is_rewrite});
}

// Needs an open form, which callers make sure of. The event is built first because the name goes
// away with the form.
void dismiss_form(OnlinePlayer& player) {
  const FormClosed closed{player.screen.form->name};
  replace_open_form(player, std::nullopt);
  player.client.send(closed);
}

Outcome open_inventory_form(OnlinePlayer& player) {
  // The client's environment gets the key first. If it takes it, the request counts as done even
  // when the player has no inventory form.
  if (player.client.hooks && player.client.hooks->on_inventory_key()) return Outcome::done();
  if (player.screen.inventory_markup.empty()) return Outcome::refused("you have no inventory form");

  present_form(player, {.origin = FormOrigin::inventory, .markup = player.screen.inventory_markup});
  return Outcome::done();
}

void replace_inventory_form(OnlinePlayer& player, std::string markup) {
  player.screen.inventory_markup = std::move(markup);
  // An open inventory form is shown anew even if the markup is the same, which clears its typed
  // values. Empty markup closes it.
  if (is_showing(player, {.origin = FormOrigin::inventory})) {
    present_form(player, {.origin = FormOrigin::inventory, .markup = player.screen.inventory_markup});
  }
}

bool open_node_form(OnlinePlayer& player, NodePos pos) {
  OpenForm form = form_of_node(player, pos);
  if (form.markup.empty()) return false;

  present_form(player, std::move(form));
  return true;
}

void follow_node_form(OnlinePlayer& player, NodePos pos) {
  const std::optional<OpenForm>& open = player.screen.form;
  if (!open || open->origin != FormOrigin::node || open->node != pos) return;

  OpenForm current = form_of_node(player, pos);
  // Unchanged markup is left alone, so that the typed values stay and the client gets no needless
  // event.
  if (current.markup != open->markup) present_form(player, std::move(current));
}

Outcome submit_open_form(OnlinePlayer& player, const NameMap<std::optional<std::string>>& entries) {
  // Nobody is told when a node's form goes because its block is unloaded.
  if (player.screen.form) follow_node_form(player, player.screen.form->node);
  // Checked after the refresh above, which may have closed the form.
  if (!player.screen.form) return Outcome::refused("no form is open");

  // A copy, because closing the form or a handler that shows another one replaces the original
  // while its name and node are still needed.
  const OpenForm form = *player.screen.form;
  const ParsedForm parsed = parse_form(form.markup);
  const FormFields fields = complete_fields(parsed, form, entries);
  // Closed first, so that a handler can show the next form; one that shows this form again clears what was typed.
  if (fields.closes_form()) {
    dismiss_form(player);
  } else {
    remember_typed_values(*player.screen.form, parsed, entries);
  }

  if (form.origin == FormOrigin::local) {
    player.client.hooks->on_local_form_input(form.name, fields);
  } else if (form.origin == FormOrigin::node) {
    submit_to_node(player, form.node, fields);
  } else {
    // Inventory forms come here as well as named ones, and are told apart by their empty name.
    player.platform.hooks.on_form_input(player.handle, form.name, fields);
  }
  return Outcome::done();
}

}  // namespace terravox
