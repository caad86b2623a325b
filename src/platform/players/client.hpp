#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_fields.hpp"
#include "platform/forms/parsed_form.hpp"
#include "platform/items/definitions/aim_target.hpp"
#include "platform/items/inventories/inventory_moves.hpp"
#include "platform/map/node.hpp"
#include "platform/players/client_event.hpp"
#include "platform/players/effects.hpp"
#include "platform/players/open_form.hpp"
#include "platform/players/outcome.hpp"
#include "platform/players/player_handle.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// One player's end of the game: everything that a player can do, and everything that reaches them.
/// The console and the tests both play through it. Each request is checked before any mod sees it.
/// What a handler throws passes through, so whoever drives a client makes its requests in `Server::run_guarded`.
class Client {
 public:
  /// Gets each event as it happens, and must not call back into the game.
  using EventSink = std::function<void(const ClientEvent&)>;

  Client(Platform& platform, EventSink sink);
  /// A player who is still online is dropped without any handler or save, as in a crash.
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  /// A new name gets an account with this password. A client may join again after it has left.
  Outcome join(std::string_view name, std::string_view password = {});
  void leave_server();
  /// Tests false while the client is not in the game.
  PlayerHandle player() const;
  const std::string& local_player_name() const;
  Outcome request_respawn();

  /// A typed line: the client's environment sees it first.
  Outcome type_chat_line(std::string_view line);

  /// Puts the player there at once, with the blocks around loaded and active.
  Outcome go_to(Vec3 position);
  /// In radians.
  void face(double yaw, double pitch);
  void hold_keys(PlayerControls keys);
  /// A hotbar slot, counted from 0.
  Outcome select_slot(int index);
  /// Selects the first pile of the item, swapping it into the hotbar if need be.
  Outcome wield_item(std::string_view item_name);

  /// Punches the node and starts digging it. `finish_dig` is refused until the time has passed.
  DigStart start_dig(NodePos pos);
  Outcome finish_dig();
  Outcome punch(const AimTarget& target);
  /// The wielded item's use handler.
  Outcome use(const AimTarget& target);
  /// The place key: on a node it opens its form, places or both (`press_place_key`); elsewhere the secondary use.
  Outcome right_click(const AimTarget& target);
  Outcome drop_wielded();

  Outcome move_items(const SlotAddress& from, const SlotAddress& to, std::optional<int> count = {});
  Outcome craft(int times = 1);

  Outcome open_inventory();
  const std::optional<OpenForm>& open_form() const;
  /// Sends the open form as a real client would: every text field with its current value, a button that is given
  /// without a value with its caption, and "quit" with an exit button. Unknown names pass unchecked.
  Outcome submit_form(const NameMap<std::optional<std::string>>& fields);
  /// Presses the one of the buttons sharing a name whose caption reads so without colour codes. Like a real client it
  /// sends the caption as the form shows it, colour codes and all.
  Outcome press_button(std::string_view name, std::string_view caption);
  Outcome close_form();

  const std::map<HudId, HudElement>& hud_elements() const;

  // For the client's script environment.

  /// Sends the line to the server without asking the environment.
  void send_chat_line(std::string_view line);
  void clear_outgoing_chat();
  void show_chat_line(std::string_view line);
  /// Its submissions go to the environment. Empty markup closes the form of that name.
  void show_local_form(std::string_view form_name, const FormMarkup& form);
  /// Nothing when the server withholds them, by the setting "hide_player_names".
  std::optional<std::vector<std::string>> client_player_names() const;
  void send_server_message(std::string_view channel, const Value& message);

  /// The world as this client has it: the cells that are loaded, and their light now or at a time of day. Nothing
  /// while the client is not in the game.
  std::optional<Node> read_node_if_loaded(NodePos pos) const;
  std::optional<int> node_light_level(NodePos pos, std::optional<double> day_fraction = {}) const;
  /// Particles that this client draws for itself.
  void start_particle_emitter(const ParticleEmitter& emitter);

 private:
  using Request = FunctionRef<Outcome(OnlinePlayer&)>;

  /// Null while the client is not in the game.
  OnlinePlayer* online() const;
  Outcome request(Request work);
  /// A request that changes the world, for which the player must be alive and hold "interact".
  Outcome interact(Request work);

  Platform& platform_;
  EventSink sink_;
  std::string name_;
  ObjectId player_id_;
  EffectId last_local_effect_id_ = 0;
};

}  // namespace terravox
