/*
 * Reads and changes the state of an online player, which is looked up anew through `online` and
 * not kept in the handle. Once the player has left, reads give defaults and changes do nothing.
 * Changes to HUD elements send the client an event, while changes of breath and HUD visibility are
 * reported to the game's hooks. Forms are handed on to the functions that track the open form, and
 * the settings of the view are just stored.
 */
#include "platform/players/player_handle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/forms/form_markup.hpp"
#include "platform/game_hooks.hpp"
#include "platform/players/online_player.hpp"
#include "platform/players/player_forms.hpp"
#include "platform/players/players.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// A missing, infinite or NaN value leaves the factor as it was. Zero and negative values are
// accepted.
void set_if_finite(double& factor, std::optional<double> value) {
  if (value && std::isfinite(*value)) factor = *value;
}

}  // namespace

// `find_state` compares the whole id and not only its slot, so the handle of a player who left
// does not find a later player in the same slot.
OnlinePlayer* PlayerHandle::online() const {
  return platform_ ? platform_->players.find_state(id_) : nullptr;
}

const std::string& PlayerHandle::player_login_name() const {
  // Static because the function returns a reference, which must outlive the call for an absent
  // player too.
  static const std::string no_name;
  const OnlinePlayer* player = online();
  return player ? player->name : no_name;
}

InventoryHandle PlayerHandle::player_inventory_handle() const {
  return online() ? InventoryHandle(*platform_, id_) : InventoryHandle();
}

int PlayerHandle::player_wield_slot() const {
  const OnlinePlayer* player = online();
  return player ? player->wield_slot : 0;
}

ItemPile PlayerHandle::player_wielded_pile() const {
  return player_inventory_handle().inv_slot(player_main_list, player_wield_slot());
}

const ItemType* PlayerHandle::player_wielded_type() const {
  const OnlinePlayer* player = online();
  const InventoryList* main = player ? player->inventory.find(player_main_list) : nullptr;
  // The list may be missing or shorter than the wielded slot requires: slot 8 needs at least 9
  // slots, and otherwise the hand counts as empty.
  return main && player->wield_slot < std::ssize(main->slots) ? main->slots[player->wield_slot].type() : nullptr;
}

void PlayerHandle::player_set_wielded_pile(ItemPile pile) const {
  player_inventory_handle().inv_set_slot(player_main_list, player_wield_slot(), std::move(pile));
}

PlayerControls PlayerHandle::player_controls() const {
  const OnlinePlayer* player = online();
  return player ? player->controls : PlayerControls{};
}

Vec3 PlayerHandle::player_eye_position() const {
  return obj_position().raised(obj_properties().ent_eye_height);
}

Vec3 PlayerHandle::player_look_vector() const {
  const double yaw = player_look_yaw();
  const double pitch = player_look_pitch();
  // A vector of length 1. Yaw 0 and pitch 0 give (0, 0, 1), a quarter turn of yaw gives (-1, 0,
  // 0), and a pitch of pi / 2 gives (0, -1, 0), straight down.
  return {-std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

double PlayerHandle::player_look_yaw() const {
  const OnlinePlayer* player = online();
  return player ? player->yaw : 0;
}

void PlayerHandle::player_set_look_yaw(double yaw) const {
  OnlinePlayer* player = online();
  if (!player || !std::isfinite(yaw)) return;

  // Brings any finite angle into one turn, so -pi / 2 is stored as 3 pi / 2. The body's heading is
  // then set from the stored value, so that the two agree.
  player->yaw = floor_mod(yaw, 2 * std::numbers::pi);
  obj_set_heading(player->yaw);
}

double PlayerHandle::player_look_pitch() const {
  const OnlinePlayer* player = online();
  return player ? player->pitch : 0;
}

MovementFactors PlayerHandle::player_movement_factors() const {
  const OnlinePlayer* player = online();
  return player ? player->movement_factors : MovementFactors{};
}

void PlayerHandle::player_set_movement_factors(MovementFactorChange change) const {
  OnlinePlayer* player = online();
  if (!player) return;

  // Each factor is judged on its own, so one unusable value does not keep the others from being
  // set.
  set_if_finite(player->movement_factors.speed, change.speed);
  set_if_finite(player->movement_factors.jump, change.jump);
  set_if_finite(player->movement_factors.gravity, change.gravity);
}

int PlayerHandle::player_air() const {
  const OnlinePlayer* player = online();
  return player ? player->breath : 0;
}

void PlayerHandle::player_set_air(int breath) const {
  OnlinePlayer* player = online();
  breath = std::clamp(breath, 0, full_breath);
  // Compared after clamping, so setting 15 on a player who already has the full 11 is no change
  // and raises no event.
  if (!player || player->breath == breath) return;

  // Stored before the hook is called, so that a handler that asks for the breath gets the new
  // value.
  player->breath = breath;
  platform_->hooks.on_player_event(*this, PlayerEvent::breath_changed);
}

// A key that is not there gives nothing rather than an empty text, and so does an absent player.
std::optional<std::string> PlayerHandle::player_attr_read(std::string_view key) const {
  const OnlinePlayer* player = online();
  if (!player || !player->attributes.meta_has(key)) return std::nullopt;
  return std::string(player->attributes.meta_read_text(key));
}

void PlayerHandle::player_attr_write(std::string_view key, std::string_view text) const {
  if (OnlinePlayer* player = online()) player->attributes.meta_put_text(key, text);
}

void PlayerHandle::show_form(std::string_view form_name, const FormMarkup& form) const {
  OnlinePlayer* player = online();
  if (!player) return;

  // The empty name makes this an inventory form, so it counts as the same form as the one that the
  // inventory key opens, and a later `player_set_inventory_form` replaces it while it is open.
  const FormOrigin origin = form_name.empty() ? FormOrigin::inventory : FormOrigin::named;
  present_form(*player, {.origin = origin, .name = std::string(form_name), .markup = form.text()});
}

void PlayerHandle::player_set_inventory_form(const FormMarkup& form) const {
  if (OnlinePlayer* player = online()) replace_inventory_form(*player, form.text());
}

HudId PlayerHandle::player_hud_show(HudElement element) const {
  OnlinePlayer* player = online();
  if (!player) return 0;

  // Incremented before use, so the first element gets 1 and 0 stays free to mean no element. Ids
  // are not used again after a removal, so an old id cannot reach a newer element.
  const HudId id = ++player->screen.last_hud_id;
  player->screen.hud_elements.emplace(id, std::move(element));
  player->client.send(HudChanged{id});
  return id;
}

void PlayerHandle::player_hud_update(HudId id, FunctionRef<void(HudElement&)> change) const {
  OnlinePlayer* player = online();
  HudElement* element = player ? find_entry(player->screen.hud_elements, id) : nullptr;
  if (!element) return;

  // The copy shows whether `change` altered anything. Without a difference the client is sent
  // nothing.
  const HudElement before = *element;
  change(*element);
  if (*element != before) player->client.send(HudChanged{id});
}

void PlayerHandle::player_hud_remove(HudId id) const {
  OnlinePlayer* player = online();
  // This is the same event as for a new or updated element. A removal shows in that the id is no
  // longer among the elements.
  if (player && player->screen.hud_elements.erase(id) > 0) player->client.send(HudChanged{id});
}

HudVisibility PlayerHandle::player_hud_visibility() const {
  const OnlinePlayer* player = online();
  return player ? player->screen.hud_visibility : HudVisibility{};
}

void PlayerHandle::player_set_hud_visibility(HudVisibility visibility) const {
  OnlinePlayer* player = online();
  // Setting what is already set raises no event, so a handler of the event may safely set the same
  // visibility again.
  if (!player || player->screen.hud_visibility == visibility) return;

  player->screen.hud_visibility = visibility;
  platform_->hooks.on_player_event(*this, PlayerEvent::hud_changed);
}

// For an online player the reference leads into the live state: it shows later changes, and must
// not be kept beyond the player's stay.
const PlayerView& PlayerHandle::player_view() const {
  static const PlayerView default_view;
  const OnlinePlayer* player = online();
  return player ? player->screen.view : default_view;
}

void PlayerHandle::player_set_hotbar_slots(int count) const {
  OnlinePlayer* player = online();
  if (!player) return;

  // At least one slot remains, so the last index below cannot become negative. With slot 7
  // wielded, a count of 4 moves the hand to slot 3, while a larger count leaves it where it is.
  player->screen.view.hotbar_slots = std::clamp(count, 1, max_hotbar_slots);
  player->wield_slot = std::min(player->wield_slot, player->screen.view.hotbar_slots - 1);
}

void PlayerHandle::player_set_hotbar_backdrop(std::string_view texture) const {
  if (OnlinePlayer* player = online()) player->screen.view.hotbar_backdrop = texture;
}

void PlayerHandle::player_set_hotbar_cursor(std::string_view texture) const {
  if (OnlinePlayer* player = online()) player->screen.view.hotbar_cursor = texture;
}

// Like the setters below, this only stores the values and sends no event to the client or the
// game.
void PlayerHandle::player_set_camera_offsets(Vec3 first_person, Vec3 third_person) const {
  OnlinePlayer* player = online();
  if (!player) return;

  player->screen.view.first_person_offset = first_person;
  player->screen.view.third_person_offset = third_person;
}

void PlayerHandle::player_set_own_animations(const std::array<FrameRange, 4>& animations, double speed) const {
  OnlinePlayer* player = online();
  if (!player) return;

  player->screen.view.own_animations = animations;
  player->screen.view.own_animation_speed = speed;
}

void PlayerHandle::player_force_daylight(std::optional<double> daylight) const {
  if (OnlinePlayer* player = online()) player->screen.view.forced_daylight = daylight;
}

}  // namespace terravox
