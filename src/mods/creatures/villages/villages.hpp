#pragma once

#include <cstdint>
#include <functional>

#include "builtin/game.hpp"
#include "mods/creatures/villages/kept_blocks.hpp"
#include "mods/creatures/villages/site_plan.hpp"
#include "mods/creatures/villages/village_records.hpp"
#include "platform/storage/mod_stores.hpp"
#include "support/node_area.hpp"
#include "support/random.hpp"

namespace terravox {

/// A village whose ground is ready, as building placement receives it.
struct VillageSite {
  const SitePlan& plan;
  /// The village's own draws, which go on from those that planned it, so a world's seed fixes its villages.
  SeededRandom& random;
  /// Released a little after placement returns, once its deferred work has run.
  KeptBlocks& kept;
};

/// Villages on freshly generated flat land: at most one starts every two minutes, none within 500 nodes of another.
/// Two seconds after its chunk passes the gate, a village is planned around a townhall at the chunk's centre, its
/// centre recorded, its ground shaped and its buildings joined by gravel paths.
class Villages {
 public:
  explicit Villages(Game& game);
  /// Its chunk handler and its delayed starts refer to it.
  Villages(const Villages&) = delete;
  Villages& operator=(const Villages&) = delete;

  /// Every village started in this world, in the order they started.
  const VillageCentres& centres() const { return centres_; }

  /// Puts the buildings on the prepared ground. Without it a village is its shaped ground and paths alone.
  std::function<void(const VillageSite&)> place_buildings;

 private:
  void check_chunk(const NodeArea& chunk);
  void start_village(const NodeArea& chunk, SeededRandom random);
  void build_village(const SitePlan& plan, SeededRandom& random, KeptBlocks kept);
  bool may_start_at(NodePos centre) const;
  SeededRandom random_for(const NodeArea& chunk) const;
  void record_centre(NodePos centre);

  Game& game_;
  ModStore& store_;
  VillageCentres centres_;
  /// In memory only: after a restart the first village may start five seconds after loading.
  std::int64_t last_village_seconds_;
};

}  // namespace terravox
