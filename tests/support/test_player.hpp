#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/players/client.hpp"

namespace terravox {

class TestWorld;

/// A player of a `TestWorld`, who acts through the same client as the console. `client()` has the plain requests;
/// the rest are short ways to set a scene and read the result. Slots count from 0.
class TestPlayer {
 public:
  TestPlayer(TestWorld& world, std::string name);

  const std::string& name() const { return name_; }
  Client& client();
  PlayerHandle handle() { return client().player(); }
  InventoryHandle inventory() { return handle().player_inventory_handle(); }

  Outcome join(std::string_view password = {}) { return client().join(name_, password); }
  void leave() { client().leave_server(); }
  /// Destroys the client, which must go before its game does.
  void forget_client() { client_.reset(); }

  /// Stands on the floor of that cell.
  void go(NodePos pos);
  /// Adds to the stored privileges; they are separated by commas.
  void grant(std::string_view privileges);
  /// Adds an item string to "main".
  void give(std::string_view item);
  /// Replaces the wielded pile; "" empties the hand.
  void hold(std::string_view item);

  /// Holds the item, then places it in that cell against the node at `pos + against`. Gives `pos`.
  NodePos place(std::string_view item, NodePos pos, NodePos against = {0, -1, 0});
  /// Lets the time pass that the dig takes.
  Outcome dig(NodePos pos);
  /// Each aims at the node's top face.
  Outcome punch(NodePos pos);
  Outcome right_click(NodePos pos);
  Outcome punch(ObjectHandle object) { return client().punch(AimTarget::at_object(object)); }
  Outcome right_click(ObjectHandle object) { return client().right_click(AimTarget::at_object(object)); }
  Outcome use(const AimTarget& target = {}) { return client().use(target); }

  /// Makes the item in a free slot of "main", and drags it from there into the slot.
  Outcome put(std::string_view item, const InventoryLocation& where, std::string_view list, int index = 0);
  /// Drags the slot's items into a free slot of "main".
  Outcome take(const InventoryLocation& where, std::string_view list, int index = 0, std::optional<int> count = {});
  /// Lays item strings into the three-by-three grid and crafts once. Gives the result's item string, or "".
  std::string craft(const std::vector<std::string_view>& grid);

  /// Types a line, and gives the last chat line that came back, or "".
  std::string say(std::string_view line);
  /// The open form; an empty one when there is none.
  ParsedForm form();
  Outcome press(std::string_view button) { return client().submit_form({{std::string(button), std::nullopt}}); }
  /// Of the buttons that share the name, the one with that caption.
  Outcome press(std::string_view button, std::string_view caption) { return client().press_button(button, caption); }
  Outcome submit(const NameMap<std::optional<std::string>>& fields) { return client().submit_form(fields); }

  std::string slot(std::string_view list, int index = 0) { return inventory().inv_slot(list, index).pile_to_text(); }
  std::string wielded() { return handle().player_wielded_pile().pile_to_text(); }
  /// The total of an item in "main".
  int count(std::string_view item_name);

  /// Everything that has reached the client. Clear it to look only at what follows.
  std::vector<ClientEvent> events;
  /// Without colour codes.
  std::vector<std::string> chat() const;
  bool heard(std::string_view sound_name) const;
  /// The HUD element with that label, or null.
  const HudElement* hud(std::string_view label);

 private:
  int free_slot();

  TestWorld& world_;
  std::string name_;
  std::unique_ptr<Client> client_;
};

}  // namespace terravox
