#include "mods/mobs/mobs/fighting/targeting.hpp"

#include "mods/mobs/mobs/fighting/attack.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/terrain/senses.hpp"
#include "mods/mobs/mobs/states.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// What stands for any player in a list of mob names.
constexpr std::string_view any_player = "player";

constexpr double eye_height = 1;
constexpr double sight_step = 2;
constexpr double day_start = 0.2;
constexpr double day_end = 0.8;
constexpr int passes_after_losing_sight = 2;

/// Of two that are equally near, the older.
ObjectHandle nearest_in_sight(const Mob& mob, std::predicate<ObjectHandle> auto is_wanted) {
  const Vec3 position = mob.position();
  ObjectHandle nearest;
  double nearest_distance = mob.type.view_range + 1;
  for (const ObjectHandle object : mob.mobs.nearby(position, mob.type.view_range)) {
    if (!is_wanted(object)) continue;

    const Vec3 other = object.obj_position();
    const double distance = vector::distance(position, other);
    if (distance >= nearest_distance) continue;
    if (!line_of_sight(mob, position.raised(eye_height), other.raised(eye_height), sight_step)) continue;

    nearest = object;
    nearest_distance = distance;
  }
  return nearest;
}

bool goes_unnoticed(const Mobs& mobs, PlayerHandle player) {
  return mobs.is_invisible(player) || mobs.is_creative(player);
}

bool hunts_players(const Mob& mob) {
  if (!mob.mobs.settings.enable_damage || !mob.type.attack_players || mob.kind() != MobKind::monster) return false;
  return mob.type.specific_attack.empty() || check_for(any_player, mob.type.specific_attack);
}

bool hunts_kind(const MobType& hunter, MobKind kind) {
  switch (kind) {
    case MobKind::animal:
      return hunter.attack_animals;
    case MobKind::monster:
      return hunter.attacks_monsters;
    case MobKind::npc:
      return hunter.attack_npcs;
    case MobKind::other:
      break;
  }
  return true;
}

bool is_prey(const Mob& mob, ObjectHandle object) {
  if (object.obj_is_player()) return hunts_players(mob) && !goes_unnoticed(mob.mobs, object.as_player());

  const Mob* other = as_mob(object);
  if (!other) return false;
  if (check_for(other->type.name, mob.type.specific_attack)) return true;
  return &other->type != &mob.type && hunts_kind(mob.type, other->kind());
}

bool is_threat(const Mob& mob, ObjectHandle object) {
  if (const Entity* entity = object.obj_entity_table()) {
    return check_for(entity->registered_name(), mob.type.runaway_from) && entity->registered_name() != mob.type.name;
  }

  const PlayerHandle player = object.as_player();
  return check_for(any_player, mob.type.runaway_from) && player.player_login_name() != mob.owner() &&
         !goes_unnoticed(mob.mobs, player);
}

}  // namespace

bool day_docile(const Mob& mob) {
  return mob.type.docile_by_day && mob.time_of_day > day_start && mob.time_of_day < day_end;
}

void general_attack(Mob& mob) {
  const bool is_busy = mob.state == MobState::runaway || mob.state == MobState::attack;
  if (mob.passive() || is_busy || day_docile(mob) || !mob.exists()) return;

  // Nothing at its very position is a target, and so it never is its own.
  const ObjectHandle prey = nearest_in_sight(
      mob, [&](ObjectHandle object) { return is_prey(mob, object) && object.obj_position() != mob.position(); });
  if (prey && !mob.game.random.percent_chance(mob.type.attack_chance)) do_attack(mob, prey);
}

void do_runaway_from(Mob& mob) {
  if (mob.type.runaway_from.empty() || !mob.exists()) return;

  const ObjectHandle threat = nearest_in_sight(mob, [&](ObjectHandle object) { return is_threat(mob, object); });
  if (threat) flee_from(mob, threat.obj_position(), passes_after_losing_sight);
}

}  // namespace terravox
