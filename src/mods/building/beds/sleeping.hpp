#pragma once

#include <functional>
#include <optional>
#include <string>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/building/beds/spawn_file.hpp"
#include "platform/forms/form_fields.hpp"
#include "platform/forms/form_markup.hpp"
#include "platform/players/player_handle.hpp"
#include "support/name_map.hpp"

namespace terravox {

class DefaultMod;
class PlayerApi;

/// How a player rests in a bed.
enum class BedPose { lying, sitting };

/// A player in a bed.
struct BedUse {
  BedPose pose = BedPose::lying;
  NodePos bed;
};

/// Who sits or lies in which bed, the skip of the night once everybody is in one, and where each player who last lay
/// down comes back to life. Respawn points are kept in a world file across restarts.
class Sleeping {
 public:
  /// Reads the respawn points.
  Sleeping(Game& game, const DefaultMod& base, PlayerApi& bodies, const Translator& translate);
  /// Its handlers refer to it.
  Sleeping(const Sleeping&) = delete;
  Sleeping& operator=(const Sleeping&) = delete;

  /// A use of the bed: by day it seats the player or lets him up, at night he lies down or gets up.
  void on_rightclick(NodePos bed, PlayerHandle player);
  /// False while anybody sits or lies in that bed.
  bool can_dig(NodePos bed) const;
  /// Gets everybody up. A player who is gone loses his place without being touched.
  void kick_players();
  void skip_night();

  /// Takes where each player in a bed is now as his respawn point, unless it is protected against him.
  void set_spawns();
  /// Forgets the respawn points on a bed that is about to go, which still stands.
  void remove_spawns_at(NodePos bed);
  /// The respawn points on a bed that stands there, by player.
  SpawnPoints spawns_on(NodePos bed) const;
  /// A pushed bed takes along who is in it and the respawn points on it, which are these.
  void follow_moved_bed(NodePos from, NodePos to, const SpawnPoints& carried);

  /// By name, in the order of the names.
  const NameMap<BedUse>& players_in_bed() const { return in_bed_; }
  /// Nothing while the respawn file could not be read, so that no save replaces it.
  const std::optional<SpawnPoints>& spawns() const { return spawns_; }

 private:
  void get_in(PlayerHandle player, Vec3 return_point, NodePos bed, BedPose pose);
  /// A player who is leaving only loses his place: his body is no longer to be moved.
  void get_up(PlayerHandle player, bool is_leaving = false);
  bool is_night_skip_enabled() const;
  /// Whether everybody online is in a bed, leaving out one who is on his way out.
  bool check_in_beds(PlayerHandle leaving = {}) const;
  void skip_later(bool tells_everybody);
  void update_bed_forms(bool is_finished);
  bool handle_form(PlayerHandle sender, std::string_view form_name, const FormFields& fields);
  void handle_leave(PlayerHandle player);
  void handle_death(PlayerHandle player);
  bool handle_respawn(PlayerHandle player) const;
  bool lies_on_bed(Vec3 point, NodePos bed) const;
  void read_spawns();
  void save_spawns();

  Game& game_;
  PlayerApi& bodies_;
  const Translator& translate_;
  const FormMarkup base_form_;

  NameMap<BedUse> in_bed_;
  /// Where each player stood when he last got into a bed. It is never cleared.
  NameMap<Vec3> return_points_;
  std::optional<SpawnPoints> spawns_;
};

}  // namespace terravox
