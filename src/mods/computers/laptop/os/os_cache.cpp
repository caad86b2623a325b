/*
 * Holds computers in memory between events and writes them back when they expire. Saving a
 * computer stamps it and starts a check that repeats each second until the list is empty. The
 * drops that write go through sync_and_free, while free discards unwritten state.
 */
#include "mods/computers/laptop/os/os_cache.hpp"

#include <vector>

#include "builtin/common/scheduler.hpp"
#include "mods/computers/laptop/laptop.hpp"
#include "mods/computers/laptop/os/kernova.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr double seconds_between_checks = 1;

}  // namespace

std::shared_ptr<Kernova> OsCache::get(NodePos pos) const {
  const auto found = list_.find(pos);
  return found == list_.end() ? nullptr : found->second;
}

void OsCache::set(const std::shared_ptr<Kernova>& os) {
  const std::int64_t now = laptop_.wall_seconds();
  // Later saves keep the first stamp, so a computer first cached at second 100 is due at 115 even
  // when it is in constant use.
  if (!os->cache_first_access) os->cache_first_access = now;
  os->cache_last_access = now;
  list_.insert_or_assign(os->pos(), os);
  check_free_step();
}

void OsCache::free(NodePos pos) {
  list_.erase(pos);
}

void OsCache::sync_and_free(Kernova& os) {
  // After the node has gone, the devices would be written into whatever stands there now.
  if (laptop_.node_config(laptop_.game.map.read_node(os.pos()).name())) os.bdev().sync();
  // This may release the last reference, so callers hold a shared pointer if they need the object
  // afterwards.
  free(os.pos());
}

void OsCache::sync_and_free_at(NodePos pos) {
  if (const std::shared_ptr<Kernova> os = get(pos)) sync_and_free(*os);
}

void OsCache::sync_all() {
  for (const auto& [pos, os] : list_) {
    if (laptop_.node_config(laptop_.game.map.read_node(pos).name())) os->bdev().sync();
  }
}

void OsCache::sync_and_free_all() {
  // Takes the first entry anew each round, because the call erases it.
  while (!list_.empty()) {
    const std::shared_ptr<Kernova> os = list_.begin()->second;
    sync_and_free(*os);
  }
}

void OsCache::check_free_step() {
  if (is_running_ || list_.empty()) return;
  is_running_ = true;
  laptop_.game.scheduler.run_after(seconds_between_checks, [this] {
    free_expired();
    // Cleared before the next call, which would otherwise return at once and end the checks.
    is_running_ = false;
    check_free_step();
  });
}

void OsCache::free_expired() {
  const std::int64_t now = laptop_.wall_seconds();
  // Collected first, because sync_and_free erases from the list being walked.
  std::vector<std::shared_ptr<Kernova>> expired;
  for (const auto& [pos, os] : list_) {
    const bool idle = os->cache_last_access + idle_seconds <= now;
    const bool old = os->cache_first_access.value_or(now) + longest_seconds <= now;
    if (idle || old) expired.push_back(os);
  }
  for (const std::shared_ptr<Kernova>& os : expired) sync_and_free(*os);
}

}  // namespace terravox
