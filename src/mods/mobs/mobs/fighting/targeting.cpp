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

/// One object that a search came upon, read once: its entity, null for a player, and its position.
struct Sighting {
  ObjectHandle object;
  Entity* entity;
  Vec3 position;
};

/// Of two that are equally near, the older. The nearer are tested first, and the costlier tests last.
ObjectHandle nearest_in_sight(const Mob& mob, Vec3 position, std::predicate<const Sighting&> auto is_wanted) {
  ObjectHandle nearest;
  double nearest_distance = mob.type.view_range + 1;
  for (const ObjectHandle object : mob.mobs.nearby(position, mob.type.view_range)) {
    const Sighting sighting{object, object.obj_entity_table(), object.obj_position()};
    const double distance = vector::distance(position, sighting.position);
    if (distance >= nearest_distance || !is_wanted(sighting)) continue;
    if (!line_of_sight(mob, position.raised(eye_height), sighting.position.raised(eye_height), sight_step)) continue;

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

/// What a hunter takes for prey, with what is the same for every object of one search found once.
class PreyTest {
 public:
  explicit PreyTest(const Mob& hunter) : hunter_(hunter), hunts_players_(hunts_players(hunter)) {}

  bool operator()(const Sighting& sighting) const {
    if (!sighting.entity) return hunts_players_ && !goes_unnoticed(hunter_.mobs, sighting.object.as_player());

    const Mob* other = as_mob(sighting.entity);
    if (!other) return false;
    if (check_for(other->type.name, hunter_.type.specific_attack)) return true;
    return &other->type != &hunter_.type && hunts_kind(hunter_.type, other->kind());
  }

 private:
  const Mob& hunter_;
  bool hunts_players_;
};

bool is_threat(const Mob& mob, const Sighting& sighting) {
  if (sighting.entity) {
    const std::string& name = sighting.entity->registered_name();
    return check_for(name, mob.type.runaway_from) && name != mob.type.name;
  }

  const PlayerHandle player = sighting.object.as_player();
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
  const Vec3 position = mob.position();
  const PreyTest is_prey(mob);
  const ObjectHandle prey = nearest_in_sight(
      mob, position, [&](const Sighting& sighting) { return sighting.position != position && is_prey(sighting); });
  if (prey && !mob.game.random.percent_chance(mob.type.attack_chance)) do_attack(mob, prey);
}

void do_runaway_from(Mob& mob) {
  if (mob.type.runaway_from.empty() || !mob.exists()) return;

  const ObjectHandle threat =
      nearest_in_sight(mob, mob.position(), [&](const Sighting& sighting) { return is_threat(mob, sighting); });
  if (threat) flee_from(mob, threat.obj_position(), passes_after_losing_sight);
}

}  // namespace terravox
