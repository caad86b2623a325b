#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game/players/per_player.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/mobs/mobs/active_mob_count.hpp"
#include "mods/mobs/mobs/fighting/nearby_objects.hpp"
#include "mods/mobs/mobs/mob_settings.hpp"
#include "mods/mobs/mobs/moving/terrain/mob_terrain.hpp"
#include "mods/mobs/mobs/spawning/spawn_eggs.hpp"
#include "mods/mobs/mobs/spawning/spawning.hpp"
#include "mods/mobs/mobs/types/mob_type.hpp"

namespace terravox {

class Pep;
class PlayerApi;
class ToolRanks;

/// The mob framework: creature mods register their types here, and its units find here what all mobs share.
class Mobs {
 public:
  static constexpr std::string_view mod = "vandro";
  static constexpr std::string_view version = "20210114";

  /// Without the potions nobody is invisible; without the tool ranks a weapon takes its wear directly.
  Mobs(Game& host_game, PlayerApi& player_models, Pep* potions, ToolRanks* tool_ranks);
  Mobs(const Mobs&) = delete;
  Mobs& operator=(const Mobs&) = delete;

  // For creature mods.

  /// The name follows the rules of `define_entity`.
  const MobType& register_mob(std::string_view name, MobTypeDef definition);
  void spawn(MobSpawnDef rule) { spawn_specific(*this, std::move(rule)); }
  void register_egg(std::string_view mob_name, const MobEggDef& egg) { define_spawn_eggs(*this, mob_name, egg); }
  /// A mob that was stored under the old name comes back as one of the new. Does nothing when the old name is in use.
  void alias_mob(std::string_view old_name, std::string_view new_name);

  /// Null unless a mob type has that name.
  const MobType* find_type(std::string_view name) const;
  /// The name that `alias_mob` leads to; any other name stays as it is.
  std::string_view resolve_alias(std::string_view name) const;

  bool is_creative(std::string_view player_name) const;
  bool is_creative(PlayerHandle player) const { return is_creative(player.player_login_name()); }
  /// Such a player keeps the eggs and the like that they use.
  bool is_creative_alone(PlayerHandle player) const { return settings.single_player && is_creative(player); }
  /// Mobs never attack, follow or flee from such a player.
  bool is_invisible(PlayerHandle player) const;

  /// In the order of their creation.
  NearbyObjects nearby(Vec3 center, double radius) { return {object_lists_, game.objects, center, radius}; }
  /// Tells a player why no further mob can come.
  void send_limit_message(std::string_view player_name) const;

  Game& game;
  PlayerApi& player_api;
  ToolRanks* const toolranks;
  const Translator& S;
  /// Read from the world's settings at start; a host may change them before the first step.
  MobSettings settings;
  const MobTerrain terrain;
  ActiveMobCount active_mobs;

  /// Takes the experience orbs of a mob's death, with its position. The game has no experience of its own: a component
  /// that adds it sets this.
  std::function<void(int count, Vec3 position)> add_orb;
  NameMap<MobSpawnRecord> spawning_mobs;
  /// Stops nothing until a mod replaces it.
  SpawnVeto spawn_abm_check;
  /// The mob whose name form each player has opened last.
  PerPlayer<ObjectHandle> mob_obj;
  /// Whether the last mob that chased by paths saw its target, and was level with it. All mobs share the two.
  bool los_switcher = false;
  bool height_switcher = false;

 private:
  Pep* pep_;
  /// A type that was replaced stays here, for the mobs that are still of it.
  std::deque<MobType> types_;
  NameMap<const MobType*> types_by_name_;
  NameMap<std::string> aliases_;
  NearbyObjects::Stock object_lists_;
};

}  // namespace terravox
