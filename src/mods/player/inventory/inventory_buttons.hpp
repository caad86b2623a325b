#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/form_fields.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

class BundleClient;

/// A client that builds its own pages sends the number of a pressed button on this channel.
inline constexpr std::string_view inventory_button_channel = "inventory:button";

/// A button in the column beside the inventory pages. One without a texture is a spacer.
struct InventoryButtonDef {
  std::string texture;
  /// Without one, `texture` is drawn over the standard button and its pressed twin.
  std::string texture_pressed;
  std::string tooltip;
  std::function<void(PlayerHandle)> on_click;
  bool close_formspec = false;
  /// The distance down to the next button.
  double indent = 1;
};

/// The buttons that mods add to the survival and the creative inventory. They are numbered from 1, spacers included.
class InventoryButtons {
 public:
  void register_button(InventoryButtonDef button) { buttons_.push_back(std::move(button)); }
  void add_button_spacer() { buttons_.emplace_back(); }

  FormMarkup make_btn_formspec(Vec2 top) const;

  /// Both are true when a button ran.
  bool handle_button_fields(PlayerHandle player, const FormFields& fields) const;
  bool press(PlayerHandle player, std::optional<int> number) const;

 private:
  std::deque<InventoryButtonDef> buttons_;
};

/// Inside a client: sends a pressed button to the server, and closes the page. False when none was pressed.
bool forward_button_press(const BundleClient& client, const FormFields& fields);

}  // namespace terravox
