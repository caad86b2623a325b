#include <numbers>

#include "bench/bench_game.hpp"
#include "bench/circuit_scenes.hpp"
#include "bench/step_meter.hpp"
#include "builtin/game/dropped_item.hpp"
#include "builtin/game/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/block_loader.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "support/random.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {
namespace {

constexpr int mobs_per_player = 10;
constexpr int items_per_player = 20;
constexpr int furnaces_per_player = 10;
constexpr int entities_per_player = mobs_per_player + items_per_player + furnaces_per_player;
constexpr int camp_spacing = 200;
constexpr int camp_radius = 20;
constexpr int steps_per_second = 20;
constexpr std::size_t steps_between_tending = 100;

/// The settled night of the camps, at which the monsters do not burn.
constexpr double midnight = 0;
constexpr std::string_view camp_food = "farming:wheat";

/// Where a creature of a camp lives.
enum class Home : std::uint8_t { land, pool };

/// One of a camp's creatures, always present.
struct Resident {
  std::string_view name;
  Home home = Home::land;
};

/// Each camp's mobs, one for each of its slots: grazers that follow the player's wheat, animals that wander, monsters
/// that go for the player and the dog, the dog that hunts them and finds its way round the camp's wall, and two
/// creatures of the camp's pool.
constexpr Resident residents[] = {
    {"mobs_animal:sheep_white"},
    {"mobs_animals:cow"},
    {"mobs_animals:chicken"},
    {"mobs_animal:pig"},
    {"mobs_animal:bunny"},
    {"mobs_monster:zombie"},
    {"mobs_monster:skeleton"},
    {"mobs_animal:dog"},
    {"mobs_water:fish_small", Home::pool},
    {"mobs_water:squid", Home::pool},
};
static_assert(std::size(residents) == mobs_per_player);

/// The pool lies beside the centre, the wall across the other side; both sit in the ground of the camp.
constexpr NodePos pool_corner{4, -2, 4};
constexpr int pool_width = 4;
constexpr int pool_depth = 2;
constexpr NodePos wall_corner{-3, 0, -5};
constexpr int wall_length = 7;
constexpr int wall_height = 3;
constexpr std::string_view litter[] = {"default:cobble 3", "default:stick", "default:apple 2", "default:pick_stone"};

void load_mods_and_creatures(ModLoader& mods) {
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

/// How many mobs were at what the camps' mix is for, summed over the times that they were counted.
struct Behaviour {
  int counts = 0;
  double fighting = 0;
  double following = 0;
  double pathing = 0;
};

/// A player on dry land, walking in circles among mobs, dropped items and burning furnaces.
struct Camp {
  Client* client;
  NodePos center;
  std::vector<NodePos> furnaces;
};

/// The circuits lie high in the air on a floor of their own, far from every camp: the camps spread towards +x and +z
/// from the origin.
constexpr NodePos circuit_site{-600, 80, -600};
/// The piston line runs beside the wire net, so that one player reaches both levers.
constexpr NodePos piston_line_lever = circuit_site + NodePos{0, 0, -6};
constexpr NodePos engineer_stand = circuit_site + NodePos{0, 0, -3};
constexpr NodePos floor_low = circuit_site + NodePos{-2, -1, -8};
constexpr NodePos floor_high = circuit_site + NodePos{104, -1, 30};

/// The wire net and the piston line, with a player of their own who stands between their levers and flips both every
/// second, as in their own benchmarks.
class CircuitSite {
 public:
  explicit CircuitSite(BenchGame& bench)
      : game_(bench.game()),
        circuit_(*bench.mod<Voltic>()),
        engineer_(arrive(bench)),
        net_(game_, circuit_, circuit_site),
        line_(game_, circuit_, piston_line_lever) {}

  void step() {
    if (steps_ % steps_per_second == 0) {
      net_.flip_lever(engineer_);
      line_.flip_lever(engineer_);
    }
    game_.server.step();
    // Just before the levers go off again.
    if (steps_ % (2 * steps_per_second) == steps_per_second - 1) {
      ++counts_;
      lit_lamps_ += net_.lit_lamps();
      extended_ += line_.extended_pistons();
    }
    ++steps_;
  }

  void report(benchmark::State& state) const {
    const double counts = std::max(counts_, 1);
    state.counters["lit_lamps"] = lit_lamps_ / counts;
    state.counters["extended"] = extended_ / counts;
  }

 private:
  static Client& arrive(BenchGame& bench) {
    Game& game = bench.game();
    for (int x = floor_low.x; x <= floor_high.x; ++x) {
      for (int z = floor_low.z; z <= floor_high.z; ++z) {
        const NodePos pos{x, floor_low.y, z};
        game.blocks.load_block(BlockPos::of(pos));
        game.map.write_node(pos, "default:stone");
      }
    }
    Client& engineer = bench.join("engineer");
    engineer.go_to(engineer_stand.center());
    return engineer;
  }

  Game& game_;
  Voltic& circuit_;
  Client& engineer_;
  WireNet net_;
  PistonLine line_;
  int steps_ = 0;
  int counts_ = 0;
  double lit_lamps_ = 0;
  double extended_ = 0;
};

/// Players spread so far apart that no two keep the same block active, and the circuits if it is asked for.
class BusyServer {
 public:
  BusyServer(int player_count, bool has_circuits) {
    for (int site = 0; std::ssize(camps_) < player_count; ++site) {
      const NodePos column = NodePos{site % 16, 0, site / 16} * camp_spacing;
      if (const std::optional<NodePos> ground = dry_ground_at(column)) found_camp(*ground);
      // Players do not all come in one step, and the chunks that nobody needs leave memory meanwhile.
      for (int count = 0; count < steps_per_second + 1; ++count) game_.server.step();
    }
    if (has_circuits) circuits_.emplace(bench_);
    // Monsters burn in daylight, which would leave the camps without fights for most of the measured time.
    game_.clock.set_day_fraction(midnight);
  }

  Game& game() { return game_; }
  int player_count() const { return static_cast<int>(camps_.size()); }
  void step() {
    if (circuits_) {
      circuits_->step();
    } else {
      game_.server.step();
    }
  }

  /// Keeps the load whole: what has wandered off, died or been picked up is replaced, and furnaces that went out are
  /// lit again. Each camp's turn comes once in so many steps however many there are, so that each player makes the
  /// same work.
  void tend_camps() {
    const std::size_t turn = steps_++ % steps_between_tending;
    for (std::size_t index = turn; index < camps_.size(); index += steps_between_tending) tend(camps_[index]);
  }

  /// Counts, once a second, the mobs that fight, that follow a player and that walk a way they found.
  void watch_behaviour() {
    if (steps_ % steps_per_second != 0) return;
    ++behaviour_.counts;
    for (const Entity* entity : game_.objects.live_entity_tables()) {
      const auto* mob = dynamic_cast<const Mob*>(entity);
      if (mob == nullptr) continue;
      behaviour_.fighting += mob->state == MobState::attack ? 1 : 0;
      behaviour_.following += mob->following ? 1 : 0;
      behaviour_.pathing += mob->path.following ? 1 : 0;
    }
  }

  void report(benchmark::State& state) {
    const std::vector<Entity*> entities = game_.objects.live_entity_tables();
    const auto items = std::ranges::count(entities, dropped_item_type, &Entity::registered_name);
    state.counters["items"] = static_cast<double>(items);
    state.counters["mobs"] = static_cast<double>(std::ssize(entities) - items);
    for (const Camp& camp : camps_) {
      for (const NodePos pos : camp.furnaces) state.counters["burning"] += is_burning(pos) ? 1 : 0;
    }
    const double counts = std::max(behaviour_.counts, 1);
    state.counters["fighting"] = behaviour_.fighting / counts;
    state.counters["following"] = behaviour_.following / counts;
    state.counters["pathing"] = behaviour_.pathing / counts;
    if (circuits_) circuits_->report(state);
  }

 private:
  void tend(const Camp& camp) {
    const PlayerHandle player = camp.client->player();
    if (vector::distance(player.obj_position(), camp.center.center()) > 10) camp.client->go_to(camp.center.center());
    camp.client->face(random_.fraction() * 2 * std::numbers::pi, 0);
    restock(camp);
  }

  bool is_burning(NodePos pos) const { return game_.map.read_node(pos).is("default:furnace_active"); }

  /// The free cell above the ground, under any leaves. Nothing for water, or for land that is very high.
  std::optional<NodePos> dry_ground_at(NodePos column) {
    for (NodePos pos{column.x, 46, column.z}; pos.y > 0; pos = pos.below()) {
      game_.blocks.load_block(BlockPos::of(pos));
      const Node node = game_.map.read_node(pos);
      if (node.traits().liquid_kind != LiquidKind::not_liquid) break;
      if (!node.traits().is_solid || node.has_group("leaves")) continue;
      if (!game_.map.read_node(pos.above()).traits().is_solid) return pos.above();
      break;
    }
    return std::nullopt;
  }

  NodePos somewhere_in(const Camp& camp) {
    const int x = random_.random_int_between(-camp_radius, camp_radius);
    const int z = random_.random_int_between(-camp_radius, camp_radius);
    return dry_ground_at(camp.center + NodePos{x, 0, z}).value_or(camp.center.above(2));
  }

  void found_camp(NodePos center) {
    Camp& camp = camps_.emplace_back(Camp{&bench_.join(fmt::format("player{}", camps_.size())), center});
    camp.client->go_to(center.center());
    camp.client->hold_keys({.forward = true});
    camp.client->player().obj_set_armor_ratings({{armor_immortal, 1}});
    camp.client->player().player_inventory_handle().inv_insert("main", game_.items.make_item_pile(camp_food));
    camp.client->wield_item(camp_food);
    build_pool(center);
    build_wall(center);
    for (int count = 0; count < furnaces_per_player; ++count) light_furnace(camp, center + NodePos{count, -3, 0});
  }

  void build_pool(NodePos center) {
    for (int x = 0; x < pool_width; ++x) {
      for (int z = 0; z < pool_width; ++z) {
        for (int y = 0; y < pool_depth; ++y)
          game_.map.write_node(center + pool_corner + NodePos{x, y, z}, "default:water_source");
      }
    }
  }

  void build_wall(NodePos center) {
    for (int x = 0; x < wall_length; ++x) {
      for (int y = 0; y < wall_height; ++y)
        game_.map.write_node(center + wall_corner + NodePos{x, y, 0}, "default:cobble");
    }
  }

  Vec3 home_of(const Camp& camp, Home home) {
    if (home == Home::land) return somewhere_in(camp).above().center();
    const int x = random_.random_int_between(0, pool_width - 1);
    const int z = random_.random_int_between(0, pool_width - 1);
    return (camp.center + pool_corner + NodePos{x, pool_depth - 1, z}).center();
  }

  void light_furnace(Camp& camp, NodePos pos) {
    camp.furnaces.push_back(pos);
    relight(pos);
  }

  /// All of a camp's furnaces tick in the same step.
  void relight(NodePos pos) {
    if (!game_.map.read_node(pos).is("default:furnace")) game_.map.write_node(pos, "default:furnace");
    fill(pos);
    game_.map.node_timer_at(pos).timer_arm(1);
  }

  void fill(NodePos pos) {
    const InventoryHandle inventory = game_.map.node_metadata_at(pos).meta_node_inventory();
    inventory.inv_insert("src", game_.items.make_item_pile("default:cobble 64"));
    inventory.inv_insert("fuel", game_.items.make_item_pile("default:coal_lump 64"));
    inventory.inv_replace_list("dst");
  }

  void restock(const Camp& camp) {
    NameMap<int> present;
    int items = 0;
    for (const ObjectHandle object : game_.objects.nearby_objects(camp.center.center(), camp_spacing / 2)) {
      if (object.obj_is_player()) continue;
      if (object.entity_as<DroppedItem>()) {
        ++items;
      } else if (const Entity* entity = object.obj_entity_table()) {
        ++present[entity->registered_name()];
      }
    }
    for (const Resident& resident : residents) {
      const auto found = present.find(resident.name);
      if (found != present.end() && found->second-- > 0) continue;
      game_.objects.spawn_entity(home_of(camp, resident.home), resident.name);
    }
    for (; items < items_per_player; ++items) {
      const Vec3 position = somewhere_in(camp).center();
      game_.objects.drop_item_at(position, game_.items.make_item_pile(random_.pick(litter)));
    }
    for (const NodePos pos : camp.furnaces) {
      if (is_burning(pos)) {
        fill(pos);
      } else {
        relight(pos);
      }
    }
  }

  TemporaryFolder folder_;
  // The world spawns no creatures of its own, so that each camp keeps its mix.
  BenchGame bench_{
      {.settings = {{"mobs_spawn", "false"}}, .world_folder = folder_.path(), .mods = load_mods_and_creatures}};
  Game& game_ = bench_.game();
  SeededRandom random_{1};
  std::vector<Camp> camps_;
  std::size_t steps_ = 0;
  Behaviour behaviour_;
  std::optional<CircuitSite> circuits_;
};

/// The argument is the number of players. Half a minute of play to settle, then two minutes measured.
void measure_server_step(benchmark::State& state, bool has_circuits) {
  StepMeter meter;
  BusyServer server(static_cast<int>(state.range(0)), has_circuits);
  meter.watch_checkpoints(server.game());
  for (int count = 0; count < 30 * steps_per_second; ++count) {
    server.tend_camps();
    server.step();
  }

  for ([[maybe_unused]] auto iteration : state) {
    server.tend_camps();
    meter.time_step(state, [&] { server.step(); });
    server.watch_behaviour();
  }
  meter.report(state);
  meter.report_load(state, server.player_count() * entities_per_player, server.player_count());
  server.report(state);
}

void server_step(benchmark::State& state) {
  measure_server_step(state, false);
}

/// The same load with the wire net and the piston line switching in a far corner of the world.
void server_step_circuits(benchmark::State& state) {
  measure_server_step(state, true);
}

BENCHMARK(server_step)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(120 * steps_per_second)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(server_step_circuits)
    ->Arg(100)
    ->Iterations(120 * steps_per_second)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace terravox
