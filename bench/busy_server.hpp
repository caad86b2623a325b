#pragma once

#include <benchmark/benchmark.h>

#include "bench/bench_game.hpp"
#include "bench/camp_circuit.hpp"
#include "bench/camp_farm.hpp"
#include "bench/camp_layout.hpp"
#include "bench/camp_railway.hpp"
#include "bench/camp_tending.hpp"
#include "tests/support/temporary_folder.hpp"

namespace terravox {

class Voltic;

/// A camp with its works beside it.
struct CampSite {
  Camp camp;
  CampFarm farm;
  CampRailway railway;
  CampCircuit circuit;
};

/// How often the camps' creatures, carts, ovens and circuits were at their work, summed over the times that they were
/// counted.
struct LoadWatch {
  int counts = 0;
  double fighting = 0;
  double following = 0;
  double pathing = 0;
  double moving_carts = 0;
  double burning_furnaces = 0;
  double cooking_ovens = 0;
  double flames = 0;
  int lever_counts = 0;
  double lit_lamps = 0;
  double extended_pistons = 0;
};

/// The whole game under the load of many players spread so far apart that no two keep the same block active, each in
/// a camp of the same make, with fire, weather and checkpoints on. Each player's share is the same at every size.
class BusyServer {
 public:
  explicit BusyServer(int player_count);

  Game& game() { return game_; }
  int player_count() const { return static_cast<int>(sites_.size()); }
  /// One server step; every second each player flips the lever of the camp's circuit first.
  void step();
  /// Outside the measured step: twice a second the players turn, so that they walk in circles, and each step the camps
  /// whose turn it is are tended. Each camp's turn comes once in so many steps however many there are, so that each
  /// player makes the same work.
  void tend_camps();
  /// Counted once a second, and for the circuits just before the levers go off again.
  void watch_load();
  /// Forgets what the farms counted before the measured time.
  void start_counting();
  void report(benchmark::State& state);

 private:
  void found_camp(NodePos center);
  void tend(CampSite& site);

  TemporaryFolder folder_;
  BenchGame bench_;
  Game& game_ = bench_.game();
  Voltic& circuit_;
  SeededRandom random_{1};
  CampTending tending_{game_, random_};
  std::vector<CampSite> sites_;
  std::size_t steps_ = 0;
  /// A cart that nobody rides is taken away after a few minutes, so the carts come when every camp is there.
  bool carts_running_ = false;
  LoadWatch watch_;
};

}  // namespace terravox
