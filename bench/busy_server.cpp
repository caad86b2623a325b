#include "bench/busy_server.hpp"

#include "builtin/game/entities/dropped_item.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/carts/cart.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/server.hpp"

namespace terravox {
namespace {

constexpr int steps_per_second = 20;
constexpr std::size_t steps_between_tending = 100;
/// The settled night of the camps, at which the monsters do not burn.
constexpr double midnight = 0;
/// Sheep and cows follow a player who holds it.
constexpr std::string_view camp_food = "farming:wheat";
/// Twice a second a player turns to the next side of its ring.
constexpr int steps_between_turns = steps_per_second / 2;

void load_mods_for_camps(ModLoader& mods) {
  load_all_mods(mods);
  mods.load("bench", [&](Game&) {
    Mobs& mobs = *mods.find<Mobs>();
    // A multiplayer game counts its mobs against a fixed limit of its own, which would cap every load above 100
    // players. This world has none, so that each size gets the mobs that it names.
    mobs.active_mobs = ActiveMobCount(0);
    // Only a single-player game finds ways round obstacles; the camps want that work too.
    mobs.settings.enable_pathfinding = true;
  });
}

// The world spawns no creatures of its own, so that each camp keeps its mix.
BenchOptions options_in(const TemporaryFolder& folder) {
  return {.settings = {{"mobs_spawn", "false"}, {"enable_weather", "true"}},
          .world_folder = folder.path(),
          .mods = load_mods_for_camps};
}

}  // namespace

BusyServer::BusyServer(int player_count) : bench_(options_in(folder_)), circuit_(*bench_.mod<Voltic>()) {
  for (int site = 0; std::ssize(sites_) < player_count; ++site) {
    const NodePos column = NodePos{site % 16, 0, site / 16} * camp_spacing;
    if (const std::optional<NodePos> ground = dry_ground_at(game_, column)) found_camp(*ground);
    // Players do not all come in one step, and the chunks that nobody needs leave memory meanwhile. The camps that
    // are there already are kept as in the measured time, so that the first ones are not left to run down.
    for (int count = 0; count < steps_per_second + 1; ++count) {
      tend_camps();
      step();
    }
  }
  for (CampSite& site : sites_) site.railway.start_cart();
  carts_running_ = true;
  // Monsters burn in daylight, which would leave the camps without fights for most of the measured time.
  game_.clock.set_day_fraction(midnight);
}

void BusyServer::found_camp(NodePos center) {
  Client& client = bench_.join(fmt::format("player{}", sites_.size()));
  client.player().obj_set_armor_ratings({{armor_immortal, 1}});
  client.player().player_inventory_handle().inv_insert("main", game_.items.make_item_pile(camp_food));
  client.wield_item(camp_food);

  Camp camp{.index = player_count(), .client = &client, .center = center};
  build_pool_and_wall(game_, center);
  build_kitchen(game_, camp);
  for (const NodePos pos : camp.furnaces) tending_.light_furnace(pos);
  const bool has_piston = camp.index % 2 == 0;
  sites_.push_back({std::move(camp), CampFarm(game_, circuit_, center, random_), CampRailway(game_, circuit_, center),
                    CampCircuit(game_, circuit_, center, has_piston)});

  // The ring is walked on the ground as the camp left it.
  Camp& built = sites_.back().camp;
  built.ring = ring_of(game_, center, built.index);
  client.go_to(built.ring);
  client.hold_keys({.forward = true});
}

void BusyServer::step() {
  if (steps_ % steps_per_second == 0) {
    // Every lever is on in the even seconds and off in the others, however long its camp has been there.
    const bool on = steps_ / steps_per_second % 2 == 0;
    for (const CampSite& site : sites_) site.circuit.turn_lever(site.camp.client->player(), on);
  }
  game_.server.step();
  ++steps_;
}

void BusyServer::tend_camps() {
  if (steps_ % steps_between_turns == 0) {
    const int side = static_cast<int>(steps_ / steps_between_turns % ring_sides);
    for (const CampSite& site : sites_) tending_.walk(site.camp, ring_yaw(site.camp.index, side), side == 0);
  }
  for (std::size_t index = steps_ % steps_between_tending; index < sites_.size(); index += steps_between_tending) {
    tend(sites_[index]);
  }
}

void BusyServer::tend(CampSite& site) {
  tending_.tend(site.camp);
  site.farm.tend();
  if (carts_running_) site.railway.tend();
}

void BusyServer::watch_load() {
  // The levers went on at a step that is a multiple of two seconds, and go off at the next second.
  if (steps_ % (2 * steps_per_second) == steps_per_second) {
    ++watch_.lever_counts;
    for (const CampSite& site : sites_) {
      watch_.lit_lamps += site.circuit.is_lamp_lit() ? 1 : 0;
      watch_.extended_pistons += site.circuit.is_piston_extended() ? 1 : 0;
    }
  }
  if (steps_ % steps_per_second != 0) return;
  ++watch_.counts;
  for (const Entity* entity : game_.objects.live_entity_tables()) {
    const auto* mob = dynamic_cast<const Mob*>(entity);
    if (mob == nullptr) continue;
    watch_.fighting += mob->state == MobState::attack ? 1 : 0;
    watch_.following += mob->following ? 1 : 0;
    watch_.pathing += mob->path.following ? 1 : 0;
  }
  for (const CampSite& site : sites_) {
    watch_.moving_carts += site.railway.is_cart_moving() ? 1 : 0;
    watch_.flames += is_flame_burning(game_, site.camp) ? 1 : 0;
    watch_.burning_furnaces += static_cast<double>(
        std::ranges::count_if(site.camp.furnaces, [&](NodePos pos) { return tending_.is_burning_furnace(pos); }));
    watch_.cooking_ovens += static_cast<double>(
        std::ranges::count_if(site.camp.ovens, [&](NodePos pos) { return tending_.is_cooking_oven(pos); }));
  }
}

void BusyServer::start_counting() {
  for (CampSite& site : sites_) site.farm.forget_counts();
  watch_ = {};
}

void BusyServer::report(benchmark::State& state) {
  double mobs = 0;
  double items = 0;
  double carts = 0;
  for (const Entity* entity : game_.objects.live_entity_tables()) {
    mobs += dynamic_cast<const Mob*>(entity) ? 1 : 0;
    items += entity->registered_name() == dropped_item_type ? 1 : 0;
    carts += entity->registered_name() == cart_name ? 1 : 0;
  }
  state.counters["mobs"] = mobs;
  state.counters["items"] = items;
  state.counters["carts"] = carts;
  double growing = 0;
  double grown = 0;
  double replanted = 0;
  for (const CampSite& site : sites_) {
    growing += site.farm.growing();
    grown += site.farm.stages_grown();
    replanted += site.farm.replanted();
  }
  state.counters["crops_growing"] = growing;
  state.counters["stages_grown"] = grown;
  state.counters["replanted"] = replanted;

  const double counts = std::max(watch_.counts, 1);
  state.counters["burning"] = watch_.burning_furnaces / counts;
  state.counters["cooking"] = watch_.cooking_ovens / counts;
  state.counters["moving_carts"] = watch_.moving_carts / counts;
  state.counters["flames"] = watch_.flames / counts;
  state.counters["fighting"] = watch_.fighting / counts;
  state.counters["following"] = watch_.following / counts;
  state.counters["pathing"] = watch_.pathing / counts;
  const double lever_counts = std::max(watch_.lever_counts, 1);
  state.counters["lit_lamps"] = watch_.lit_lamps / lever_counts;
  state.counters["extended"] = watch_.extended_pistons / lever_counts;
}

}  // namespace terravox
