#include "mods/building/beds/sleeping.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/operations.hpp"
#include "mods/building/beds/bed_facing.hpp"
#include "mods/building/beds/bed_form.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/settings.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr double morning = 0.23;
constexpr double day_begins_after = 0.2;
constexpr double night_begins_at = 0.805;
constexpr double skip_delay = 2;
constexpr double pose_delay = 0.2;
constexpr double stand_speed = 30;
constexpr double sit_speed = 30;
/// The body lies still.
constexpr double lay_speed = 0;
constexpr Vec3 sitting_eye_offset{0, -7, 0};
constexpr Vec3 lying_eye_offset{0, -13, 0};
/// How far from the middle of the bed a sitter sits towards its foot.
constexpr double sitting_shift_divisor = 3.75;
/// Getting up turns the player a little, anywhere from 0.01 to 1.8 radians.
constexpr int largest_wake_turn = 180;
constexpr double wake_turn_unit = 100;

bool is_day(double day_fraction) {
  return day_fraction > day_begins_after && day_fraction < night_begins_at;
}

}  // namespace

Sleeping::Sleeping(Game& game, const DefaultMod& base, PlayerApi& bodies, const Translator& translate)
    : game_(game), bodies_(bodies), translate_(translate), base_form_(make_bed_form_base(base, translate)) {
  game.handlers.add_form_input_handler(
      [this](PlayerHandle sender, std::string_view form_name, const FormFields& fields) {
        return handle_form(sender, form_name, fields);
      });
  game.handlers.add_player_leave_handler([this](PlayerHandle player) { handle_leave(player); });
  game.handlers.add_player_death_handler([this](PlayerHandle player) { handle_death(player); });
  if (game.settings.setting_flag("enable_bed_respawn").value_or(true)) {
    game.handlers.add_player_respawn_handler([this](PlayerHandle player) { return handle_respawn(player); });
  }
  read_spawns();
}

void Sleeping::on_rightclick(NodePos bed, PlayerHandle player) {
  const std::string& name = player.player_login_name();
  const Vec3 standing_at = player.obj_position();
  const auto use = in_bed_.find(name);

  if (is_day(game_.clock.day_fraction())) {
    if (use != in_bed_.end()) {
      get_up(player);
    } else {
      get_in(player, standing_at, bed, BedPose::sitting);
    }
    return;
  }

  if (use == in_bed_.end() || use->second.pose == BedPose::sitting) {
    get_in(player, standing_at, bed, BedPose::lying);
    set_spawns();
  } else {
    get_up(player);
  }

  if (!game_.settings.single_player_game()) update_bed_forms(false);
  if (check_in_beds()) skip_later(!game_.settings.single_player_game());
}

bool Sleeping::can_dig(NodePos bed) const {
  for (const auto& [name, use] : in_bed_) {
    if (use.bed == bed) return false;
  }
  return true;
}

void Sleeping::kick_players() {
  std::vector<std::string> names;
  for (const auto& [name, use] : in_bed_) names.push_back(name);

  for (const std::string& name : names) {
    if (const PlayerHandle player = game_.players.find_online_player(name)) {
      get_up(player);
    } else {
      in_bed_.erase(name);
    }
  }
}

void Sleeping::skip_night() {
  game_.clock.set_day_fraction(morning);
  if (game_.settings.single_player_game()) game_.chat.send_chat_to_all(translate_("Good morning."));
}

void Sleeping::get_in(PlayerHandle player, Vec3 return_point, NodePos bed, BedPose pose) {
  const std::string& name = player.player_login_name();
  HudVisibility hud = player.player_hud_visibility();

  // A bed position is a node's, so "closer than 0.1" means the same bed. One's own place never blocks.
  for (const auto& [other, use] : in_bed_) {
    if (other != name && use.bed == bed) {
      game_.chat.send_chat_to(name, translate_("This bed is already occupied!"));
      return;
    }
  }
  if (vector::length(player.player_motion()) > 0) return;

  return_points_.insert_or_assign(name, return_point);
  in_bed_.insert_or_assign(name, BedUse{pose, bed});

  const BedFacing facing = bed_facing_at(game_.map, bed);
  const Vec3 along = facing.along.center();
  player.player_set_look_yaw(facing.yaw);
  bodies_.set_player_attached(player, true);
  player.player_set_movement_factors({.speed = 0, .jump = 0, .gravity = 0});

  const bool sits = pose == BedPose::sitting;
  player.player_set_camera_offsets(sits ? sitting_eye_offset : lying_eye_offset, {});
  player.obj_shift_to(bed.center() + along / (sits ? sitting_shift_divisor : 2));
  hud.show_wielded_item = sits;

  const std::string_view animation = sits ? "sit" : "lay";
  const double speed = sits ? sit_speed : lay_speed;
  game_.scheduler.run_after(pose_delay, [&bodies = bodies_, player, animation, speed] {
    if (player) bodies.set_animation(player, animation, speed);
  });
  player.player_set_hud_visibility(hud);
}

void Sleeping::get_up(PlayerHandle player, bool is_leaving) {
  const std::string& name = player.player_login_name();
  HudVisibility hud = player.player_hud_visibility();
  in_bed_.erase(name);
  if (is_leaving) return;

  if (const Vec3* stood = find_entry(return_points_, name)) player.obj_shift_to(*stood);
  player.player_set_camera_offsets({}, {});
  const int turn = game_.random.random_int_between(1, largest_wake_turn);
  player.player_set_look_yaw(turn / wake_turn_unit);
  bodies_.set_player_attached(player, false);
  player.player_set_movement_factors({.speed = 1, .jump = 1, .gravity = 1});
  hud.show_wielded_item = true;
  bodies_.set_animation(player, "stand", stand_speed);
  player.player_set_hud_visibility(hud);
}

bool Sleeping::is_night_skip_enabled() const {
  return game_.settings.setting_flag("enable_bed_night_skip").value_or(true);
}

bool Sleeping::check_in_beds(PlayerHandle leaving) const {
  bool anybody = false;
  for (const PlayerHandle& player : game_.players.online_player_view()) {
    if (player == leaving) continue;
    if (!in_bed_.contains(player.player_login_name())) return false;
    anybody = true;
  }
  return anybody;
}

/// The skip does not ask again who is in bed: it is the state when it runs that counts.
void Sleeping::skip_later(bool tells_everybody) {
  game_.scheduler.run_after(skip_delay, [this, tells_everybody] {
    const bool skips = is_night_skip_enabled();
    if (tells_everybody) update_bed_forms(skips);
    if (!skips) return;

    skip_night();
    kick_players();
  });
}

void Sleeping::update_bed_forms(bool is_finished) {
  const int online_count = static_cast<int>(game_.players.online_player_view().size());
  const int in_bed_count = static_cast<int>(in_bed_.size());
  const FormMarkup form =
      is_finished ? finished_bed_form(base_form_, translate_)
                  : bed_count_form(base_form_, translate_, {in_bed_count, online_count}, is_night_skip_enabled());
  for (const auto& [name, use] : in_bed_) {
    if (const PlayerHandle player = game_.players.find_online_player(name)) player.show_form(bed_form_name, form);
  }
}

bool Sleeping::handle_form(PlayerHandle sender, std::string_view form_name, const FormFields& fields) {
  if (form_name != bed_form_name) return false;

  const int in_bed_count = static_cast<int>(in_bed_.size());
  // Only one who was in a bed may end the night for the others; a form left open after getting up does not count.
  const bool sender_was_in_bed = in_bed_.contains(sender.player_login_name());

  if (fields.closes_form() || fields.has(leave_button)) {
    get_up(sender);
    update_bed_forms(false);
  }
  if (!fields.has(force_button)) return true;

  const int online_count = static_cast<int>(game_.players.online_player_view().size());
  if (sender_was_in_bed && is_majority({in_bed_count, online_count}) && is_night_skip_enabled()) {
    update_bed_forms(true);
    skip_night();
    kick_players();
  } else {
    update_bed_forms(false);
  }
  return true;
}

void Sleeping::handle_leave(PlayerHandle player) {
  get_up(player, true);
  // The platform still lists the leaving player while this runs.
  if (check_in_beds(player)) skip_later(true);
}

void Sleeping::handle_death(PlayerHandle player) {
  const auto use = in_bed_.find(player.player_login_name());
  if (use == in_bed_.end()) return;

  const double yaw = bed_facing_at(game_.map, use->second.bed).yaw;
  const Vec3 died_at = player.obj_position();
  get_up(player);
  player.player_set_look_yaw(yaw);
  player.obj_place_at(died_at);
}

bool Sleeping::handle_respawn(PlayerHandle player) const {
  if (!spawns_) return false;

  const Vec3* spawn = find_entry(*spawns_, player.player_login_name());
  if (!spawn) return false;
  player.obj_place_at(*spawn);
  return true;
}

}  // namespace terravox
