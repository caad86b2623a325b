#pragma once

#include <vector>

#include "builtin/game.hpp"
#include "support/geometry/node_pos.hpp"
#include "support/random.hpp"

namespace terravox {

class Voltic;
struct Crop;

/// A field of crops on wet farmland beside a camp, watered from a grid of sources and lit by lamps over them that
/// blocks of bluestone keep on, so that the crops grow by night too. A tending replants what is ripe.
class CampFarm {
 public:
  static constexpr int crop_count = 200;

  /// Sows crops at every stage short of ripe, with their timers spread over a growth tick.
  CampFarm(Game& game, Voltic& circuit, NodePos center, SeededRandom& random);

  /// Replants the ripe crops, and counts the stages grown since the last look.
  void tend();
  int stages_grown() const { return stages_grown_; }
  int replanted() const { return replanted_; }
  /// Those whose timer runs towards their next stage.
  int growing() const;
  void forget_counts();

 private:
  struct Plot {
    NodePos pos;
    const Crop* crop;
    int stage;
  };

  void build_lattice_cell(Voltic& circuit, NodePos ground);
  void sow(NodePos ground, const Crop& crop, SeededRandom& random);

  Game& game_;
  std::vector<Plot> plots_;
  int stages_grown_ = 0;
  int replanted_ = 0;
};

}  // namespace terravox
