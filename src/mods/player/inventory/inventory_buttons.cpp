/*
 * Draws the column of buttons and turns a pressed form field back into the click handler it stands
 * for. The link between the two is a number in the field name, counted from 1 over the whole list.
 * On the server a press runs the handler directly, while a client that builds its own pages sends
 * the number across instead.
 */
#include "mods/player/inventory/inventory_buttons.hpp"

#include <fmt/format.h>

#include "mods/player/cliqua/bundle_client.hpp"
#include "mods/player/pagedeck/client_pagedeck.hpp"
#include "mods/player/pagedeck/page_buttons.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr std::string_view field_prefix = "btn_api_";
constexpr double spacer_height = 0.5;

// "btn_api_3" gives 3. A field without the prefix, or without a number after it, gives nothing.
std::optional<int> button_number(std::string_view field) {
  return field.starts_with(field_prefix) ? parse_integer(field.substr(field_prefix.size())) : std::nullopt;
}

void draw_button(FormMarkup& form, Vec2 place, const InventoryButtonDef& button, std::string_view field) {
  const bool has_own_frame = !button.texture_pressed.empty();
  const std::string image = has_own_frame ? button.texture : "formspec_button.png^" + button.texture;
  const std::string pressed = has_own_frame ? button.texture_pressed : "formspec_button_pressed.png^" + button.texture;

  const FormRect rect{place.x, place.y, 1, 1};
  // An exit button also closes the form when it is pressed.
  if (button.close_formspec) {
    form.form_image_exit_button(rect, flat_button(image, field, pressed));
  } else {
    form.form_image_button(rect, flat_button(image, field, pressed));
  }
  form.form_tooltip(field, button.tooltip);
}

}  // namespace

FormMarkup InventoryButtons::make_btn_formspec(Vec2 top) const {
  FormMarkup form;
  int number = 0;
  for (const InventoryButtonDef& button : buttons_) {
    // Spacers use up a number too, so that `press` can index the list directly. A button, a spacer
    // and a button give the fields "btn_api_1" and "btn_api_3".
    ++number;
    const bool is_spacer = button.texture.empty();
    if (!is_spacer) draw_button(form, top, button, fmt::format("{}{}", field_prefix, number));
    top.y += is_spacer ? spacer_height : button.indent;
  }
  return form;
}

bool InventoryButtons::handle_button_fields(PlayerHandle player, const FormFields& fields) const {
  for (const auto& [field, value] : fields.values) {
    // A field that runs nothing does not end the search, so the order of the fields does not
    // matter to a lone button press.
    if (press(player, button_number(field))) return true;
  }
  return false;
}

bool InventoryButtons::press(PlayerHandle player, std::optional<int> number) const {
  // The number can come from a client's message, so it is checked against the list before it
  // becomes an index.
  if (!number || *number < 1 || *number > std::ssize(buttons_)) return false;

  const InventoryButtonDef& button = buttons_[*number - 1];
  if (button.on_click) button.on_click(player);
  return static_cast<bool>(button.on_click);
}

bool forward_button_press(const BundleClient& client, const FormFields& fields) {
  for (const auto& [field, value] : fields.values) {
    if (!field.starts_with(field_prefix)) continue;
    if (const std::optional<int> number = button_number(field)) {
      client.send_bundle_message(inventory_button_channel, *number);
    }
    // Reached for a field with the prefix even when no number could be read from it and nothing
    // was sent.
    client.find_module<ClientPageDeck>()->mark_client_inventory_closed();
    return true;
  }
  return false;
}

}  // namespace terravox
