/*
 * Stands between whoever plays and the game's rules: it finds the player, guards the call and
 * passes it on. Most actions go through `request`, which runs them inside `serve` with the player
 * named as the rollback actor, and those that touch the world go through `interact`, which adds a
 * permission check. `join` must succeed first, since it sets the id by which `online` finds the
 * player; without one, actions are refused and the other calls do nothing or return empty values.
 * Events come back through the sink that `join` attaches.
 */
#include "platform/players/client.hpp"

#include <algorithm>
#include <numbers>

#include "platform/forms/parsed_form.hpp"
#include "platform/map/map.hpp"
#include "platform/map/rollback/rollback.hpp"
#include "platform/players/accounts/login.hpp"
#include "platform/players/actions/digging.hpp"
#include "platform/players/actions/item_use.hpp"
#include "platform/players/actions/punching.hpp"
#include "platform/players/actions/request_checks.hpp"
#include "platform/players/actions/wielding.hpp"
#include "platform/players/body/movement.hpp"
#include "platform/players/body/player_health.hpp"
#include "platform/players/online_player.hpp"
#include "platform/players/player_chat.hpp"
#include "platform/players/player_forms.hpp"
#include "platform/players/players.hpp"
#include "platform/players/serving.hpp"
#include "platform/server/settings.hpp"

namespace terravox {

Client::Client(Platform& platform, EventSink sink) : platform_(platform), sink_(std::move(sink)) {}

Client::~Client() {
  // `join` gave the player a pointer to this client's sink, so the player must not stay online
  // after the client is gone.
  if (OnlinePlayer* player = online()) platform_.players.remove(*player);
}

// Looks the player up by id on each call instead of keeping a pointer, since the player may have
// left between two calls.
OnlinePlayer* Client::online() const {
  return platform_.players.find_state(player_id_);
}

Outcome Client::request(Request work) {
  // This refusal stands unless the work runs and replaces it.
  Outcome outcome = Outcome::refused("you are not in the game");
  if (OnlinePlayer* player = online()) {
    serve(*player, [&] {
      // Map changes made while the work runs are put down to this player; the scope ends with the
      // lambda.
      const Rollback::ActorScope actor(platform_.rollback, player->name);
      outcome = work(*player);
    });
  }
  return outcome;
}

Outcome Client::interact(Request work) {
  return request([&](OnlinePlayer& player) {
    // The check runs inside the request, so it sees the player as they are just before the work.
    const Outcome allowed = check_may_interact(player);
    return allowed ? work(player) : allowed;
  });
}

Outcome Client::join(std::string_view name, std::string_view password) {
  if (online()) return Outcome::refused("you are already in the game");
  // A failed login returns before the client's name, id or sink pointer is set.
  if (Outcome admitted = authenticate(platform_, name, password); !admitted) return admitted;

  OnlinePlayer& player = embody(platform_, name);
  name_ = player.name;
  player_id_ = player.handle.id();
  // Attached before the welcome, so that events sent during it reach the client.
  player.client.sink = &sink_;
  serve(player, [&] { welcome(player, *this); });
  // A player told to leave during the welcome gets that reason as the refusal of the join.
  return {.refusal = player.leave_reason};
}

void Client::leave_server() {
  if (OnlinePlayer* player = online()) ask_to_leave(*player, {});
}

PlayerHandle Client::player() const {
  return {platform_, player_id_};
}

const std::string& Client::local_player_name() const {
  // Keeps the last name after the player has left, as nothing here clears it.
  return name_;
}

Outcome Client::request_respawn() {
  return request([](OnlinePlayer& player) { return respawn(player); });
}

Outcome Client::type_chat_line(std::string_view line) {
  return request([&](OnlinePlayer& player) { return enter_chat_line(player, line); });
}

Outcome Client::go_to(Vec3 position) {
  Outcome outcome = Outcome::refused("you are not in the game");
  // Not as a request: what the arrival sets off in the blocks around is none of the player's doing.
  if (OnlinePlayer* player = online()) serve(*player, [&] { outcome = travel_to(*player, position); });
  return outcome;
}

void Client::face(double yaw, double pitch) {
  constexpr double straight_down = std::numbers::pi / 2;
  OnlinePlayer* player = online();
  if (!player) return;

  player->handle.player_set_look_yaw(yaw);
  // A pitch that is not finite keeps the old one, because a clamp would let NaN through. A pitch
  // of 2 becomes about 1.571.
  if (std::isfinite(pitch)) player->pitch = std::clamp(pitch, -straight_down, straight_down);
}

void Client::hold_keys(PlayerControls keys) {
  // Only stores the keys; `steer_body` acts on them in its next step.
  if (OnlinePlayer* player = online()) player->controls = keys;
}

Outcome Client::select_slot(int index) {
  return request([&](OnlinePlayer& player) { return select_hotbar_slot(player, index); });
}

Outcome Client::wield_item(std::string_view item_name) {
  return request([&](OnlinePlayer& player) { return wield_first_pile_of(player, item_name); });
}

DigStart Client::start_dig(NodePos pos) {
  DigStart start;
  // The lambda fills the whole of `start`, then the returned outcome is written over its own. If
  // `interact` refuses first, `begin_dig` does not run and the other fields keep their defaults.
  start.outcome = interact([&](OnlinePlayer& player) {
    start = begin_dig(player, pos);
    return start.outcome;
  });
  return start;
}

Outcome Client::finish_dig() {
  return interact([](OnlinePlayer& player) { return complete_dig(player); });
}

Outcome Client::punch(const AimTarget& target) {
  return interact([&](OnlinePlayer& player) { return punch_target(player, target); });
}

Outcome Client::use(const AimTarget& target) {
  return interact([&](OnlinePlayer& player) { return use_wielded_item(player, target); });
}

Outcome Client::right_click(const AimTarget& target) {
  return interact([&](OnlinePlayer& player) { return press_place_key(player, target); });
}

Outcome Client::drop_wielded() {
  return interact([](OnlinePlayer& player) { return drop_wielded_item(player); });
}

Outcome Client::move_items(const SlotAddress& from, const SlotAddress& to, std::optional<int> count) {
  return interact([&](OnlinePlayer& player) {
    // Both lists are checked before anything moves, and the first refusal is the one returned.
    if (Outcome access = check_list_access(player, from); !access) return access;
    if (Outcome access = check_list_access(player, to); !access) return access;
    // The qualifier is needed, since the member of the same name hides the free function.
    return terravox::move_items(platform_, player.handle, from, to, count);
  });
}

Outcome Client::craft(int times) {
  return interact([&](OnlinePlayer& player) { return craft_from_grid(platform_, player.handle, times); });
}

Outcome Client::open_inventory() {
  return request([](OnlinePlayer& player) { return open_inventory_form(player); });
}

const std::optional<OpenForm>& Client::open_form() const {
  // Static, because the function returns a reference and needs something lasting to refer to when
  // there is no player.
  static const std::optional<OpenForm> no_form;
  const OnlinePlayer* player = online();
  return player ? player->screen.form : no_form;
}

Outcome Client::submit_form(const NameMap<std::optional<std::string>>& fields) {
  return request([&](OnlinePlayer& player) { return submit_open_form(player, fields); });
}

Outcome Client::press_button(std::string_view name, std::string_view caption) {
  const std::optional<OpenForm>& form = open_form();
  if (!form) return Outcome::refused("no form is open");
  // The lookup only reads the form and runs outside any request; `submit_form` below is what
  // enters the game.
  const ParsedForm parsed = parse_form(form->markup);
  const ParsedForm::Button* button = parsed.find_button(name, caption);
  if (!button) return Outcome::refused("the form has no such button");
  return submit_form({{std::string(name), button->caption}});
}

Outcome Client::close_form() {
  // Closing is a submission like any other, marked by this one field.
  return submit_form({{std::string(form_closed_flag), "true"}});
}

const std::map<HudId, HudElement>& Client::hud_elements() const {
  static const std::map<HudId, HudElement> no_elements;
  const OnlinePlayer* player = online();
  return player ? player->screen.hud_elements : no_elements;
}

void Client::send_chat_line(std::string_view line) {
  // Queues the line on the player's client instead of passing it to `enter_chat_line`, as
  // `type_chat_line` does. `clear_outgoing_chat` empties the same queue.
  if (OnlinePlayer* player = online()) serve(*player, [&] { player->client.chat_to_server.emplace_back(line); });
}

void Client::clear_outgoing_chat() {
  if (OnlinePlayer* player = online()) player->client.chat_to_server.clear();
}

void Client::show_chat_line(std::string_view line) {
  if (const OnlinePlayer* player = online()) player->client.send(ChatLine{std::string(line)});
}

void Client::show_local_form(std::string_view form_name, const FormMarkup& form) {
  if (OnlinePlayer* player = online()) {
    // The local origin sets this form apart from the server's, and `respawn` dismisses an open
    // form that bears it.
    present_form(*player, {.origin = FormOrigin::local, .name = std::string(form_name), .markup = form.text()});
  }
}

std::optional<std::vector<std::string>> Client::client_player_names() const {
  // An unset setting counts as false, so names are given out by default.
  if (platform_.settings.setting_flag("hide_player_names").value_or(false)) return std::nullopt;

  std::vector<std::string> names;
  for (const PlayerHandle& player : platform_.players.online_player_view()) names.push_back(player.player_login_name());
  return names;
}

void Client::send_server_message(std::string_view channel, const Value& message) {
  if (OnlinePlayer* player = online()) {
    serve(*player, [&] { player->client.messages_to_server.push_back({std::string(channel), message}); });
  }
}

std::optional<Node> Client::read_node_if_loaded(NodePos pos) const {
  // The map itself is shared by the whole platform, so this test is what keeps it from a client
  // outside the game.
  if (!online()) return std::nullopt;
  return platform_.map.read_node_if_loaded(pos);
}

std::optional<int> Client::node_light_level(NodePos pos, std::optional<double> day_fraction) const {
  if (!online()) return std::nullopt;
  return platform_.map.node_light_level(pos, day_fraction);
}

void Client::start_particle_emitter(const ParticleEmitter& emitter) {
  // Counts down before use, so the ids run -1, -2 and on, apart from the server's positive ones.
  if (const OnlinePlayer* player = online()) player->client.send(EmitterStarted{--last_local_effect_id_, emitter});
}

}  // namespace terravox
