/*
 * Plans walking routes for a mob in a chase and hands out their points. Each chase step weighs
 * progress, sight and level to decide on a search, whose result is stored in `mob.path`. Waypoints
 * are then taken off the front of the way until it is used up, proves too long or the target is in
 * reach, which clears `path.following`. The stuck timer links both sides: a mob with a way gets
 * more patience, and a failed search shortens the next wait.
 */
#include "mods/mobs/mobs/moving/pathfinding.hpp"

#include <utility>

#include "mods/mobs/mobs/appearance/mob_effects.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/mobs/mobs/moving/burrowing.hpp"
#include "mods/mobs/mobs/moving/jumping.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "platform/map/map.hpp"
#include "platform/map/search/pathfinder.hpp"
#include "platform/map/search/sight.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double stuck_timeout = 3;
constexpr double stuck_path_timeout = 10;
/// After a search in vain, it waits only this long for the next.
constexpr double retry_timeout = 2;
constexpr double least_progress = 0.5;
constexpr double own_sight_height = 0.5;
constexpr double target_sight_height = 1.5;
constexpr double leave_way_delay = 1;

constexpr std::size_t max_way_length = 50;
constexpr double waypoint_tolerance = 0.6;
constexpr double wall_clearance = 0.1;
constexpr int search_distance = 16;
constexpr double ground_search_depth = 4;
constexpr int fearless_drop = 6;
constexpr int highest_climb = 4;
constexpr double jump_speed_per_node = 4;
constexpr double least_climbing_step = 0.5;

double street_distance(Vec3 a, Vec3 b) {
  return std::abs(a.x - b.x) + std::abs(a.z - b.z);
}

void leave_way_soon(const Mob& mob) {
  run_for_mob_after(mob, leave_way_delay, [](Mob& later) { later.path.following = false; });
}

/// True each time that it has made no progress for too long.
bool note_progress(MobPath& path, Vec3 position, double seconds) {
  // Movement is measured from one call to the next, so a slow mob counts as stuck too. With calls
  // 1 second apart and moves of 0.2, the timer reads 1, 2, 3, and passes the limit of 3 on the
  // fourth call.
  path.stuck_timer = street_distance(position, path.lastpos) < least_progress ? path.stuck_timer + seconds : 0;
  path.lastpos = position;
  if (path.stuck_timer <= (path.following ? stuck_path_timeout : stuck_timeout)) return false;

  path.stuck_timer = 0;
  return true;
}

bool needs_search(Mob& mob, const Engagement& engagement, double seconds) {
  // Done before any return, since it also keeps `lastpos` and the timer up to date.
  const bool is_stuck = note_progress(mob.path, engagement.position, seconds);

  const SightLine sight = sight_line_clear(mob.game.map, engagement.position.raised(own_sight_height),
                                           engagement.target.raised(target_sight_height));
  const bool has_sight = static_cast<bool>(sight);
  const bool had_sight = std::exchange(mob.mobs.los_switcher, has_sight);
  if (has_sight && (!had_sight || is_stuck)) leave_way_soon(mob);

  const bool is_level = std::abs(engagement.target.y - engagement.position.y) <= mob.stepheight();
  const bool was_level = std::exchange(mob.mobs.height_switcher, is_level);
  // A change of level decides alone: leaving it calls for a search, and coming back calls for
  // none, even when the mob is stuck.
  if (is_level != was_level) return was_level;
  return is_stuck || (had_sight && !has_sight);
}

/// The middle of its column, on the ground if that is near.
Vec3 start_of_way(const Map& map, Vec3 position) {
  const Vec3 start = vector::round(position).with_y(position.y);
  // If the line down is blocked by a node at height 7, the way starts at 8. Over a deeper drop the
  // mob's own height stands.
  const std::optional<NodePos> ground = sight_line_clear(map, start, start.raised(-ground_search_depth)).blocked_at;
  return ground ? start.with_y(ground->y + 1) : start;
}

int max_jump(const Mob& mob) {
  if (mob.type.jump && mob.jump_height() >= jump_speed_per_node) {
    // A jump height of 6 gives 1.5, rounded up to 2 nodes. Anything above 12 gives the cap of 4.
    return std::min(highest_climb, truncate_to_int(std::ceil(mob.jump_height() / jump_speed_per_node)));
  }
  return mob.stepheight() > least_climbing_step ? 1 : 0;
}

PathLimits path_limits(const Mob& mob) {
  // A `fear_height` of 0 means no limit of its own, and drops of up to 6 nodes are then allowed.
  return {.search_distance = search_distance,
          .max_jump = max_jump(mob),
          .max_drop = mob.type.fear_height == 0 ? fearless_drop : truncate_to_int(mob.type.fear_height)};
}

void search_way(Mob& mob, Vec3 position) {
  const Vec3 start = start_of_way(mob.game.map, position);
  const NodePos goal = nearest_node(mob.attack.obj_position());

  mob.path.way = plan_walk_path(mob.game.map, nearest_node(start), goal, path_limits(mob));
  // Set together with `way`, so that a mob is not told to follow a way that was not found.
  mob.path.following = mob.path.way.has_value();
  attack_anew(mob, mob.attack);

  if (!mob.path.way) {
    if (mob.type.pathfinding == Pathfinding::dig_and_build) make_room(mob, start, goal);
    // The timer starts at 1 instead of 0, so just over 2 more seconds without progress bring on
    // the next search.
    mob.path.stuck_timer = stuck_timeout - retry_timeout;
  } else if (goal.y > start.y && !mob.type.fly) {
    do_jump(mob);
  } else {
    mob_sound(mob, mob.type.sounds.war_cry);
    set_velocity(mob, mob.walk_velocity());
  }
}

/// Ways are planned for a body that fits a cell. A wider one that ran at the very middle would hang on every corner.
Vec3 clear_of_walls(const Mob& mob, NodePos waypoint) {
  const double overhang = mob.look.collisionbox.max.x - 0.5;
  Vec3 point = waypoint.center();
  if (overhang < 0) return point;

  for (const NodePos side : horizontal_offsets) {
    // A half width of 0.9 overhangs by 0.4, so each solid neighbour moves the point 0.5 away from
    // it. Walls on opposite sides cancel out.
    if (mob.game.map.read_node(waypoint + side).traits().is_solid) point -= side.center() * (overhang + wall_clearance);
  }
  return point;
}

}  // namespace

void smart_mobs(Mob& mob, const Engagement& engagement, double seconds) {
  if (needs_search(mob, engagement, seconds)) search_way(mob, engagement.position);
}

std::optional<Vec3> next_waypoint(Mob& mob, const Engagement& engagement) {
  // `path.way` must hold a value here. An empty list is allowed, and ends the following.
  std::vector<NodePos>& way = *mob.path.way;
  if (way.empty() || way.size() > max_way_length || engagement.distance < mob.type.reach) {
    mob.path.following = false;
    return std::nullopt;
  }

  // A copy, because erasing the front would invalidate a reference. A waypoint that has just been
  // reached is still returned this once.
  const NodePos waypoint = way.front();
  if (street_distance(engagement.position, waypoint.center()) < waypoint_tolerance) way.erase(way.begin());
  return clear_of_walls(mob, waypoint);
}

}  // namespace terravox
