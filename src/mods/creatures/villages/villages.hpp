#pragma once

#include <cstdint>

#include "builtin/game.hpp"
#include "mods/creatures/villages/construction/building_placement.hpp"
#include "mods/creatures/villages/construction/kept_blocks.hpp"
#include "mods/creatures/villages/planning/site_plan.hpp"
#include "mods/creatures/villages/village_records.hpp"
#include "platform/storage/mod_stores.hpp"
#include "support/geometry/node_area.hpp"
#include "support/random.hpp"

namespace terravox {

/// Villages on freshly generated flat land: at most one starts every two minutes, none within 500 nodes of another.
/// Two seconds after its chunk passes the gate, a village is planned around a townhall at the chunk's centre, its
/// centre recorded, its ground shaped, its buildings joined by gravel paths and then put up.
class Villages {
 public:
  explicit Villages(Game& game);
  /// Its chunk handler and its delayed starts refer to it.
  Villages(const Villages&) = delete;
  Villages& operator=(const Villages&) = delete;

  /// Every village started in this world, in the order they started.
  const VillageCentres& centres() const { return centres_; }

 private:
  void check_chunk(const NodeArea& chunk);
  void start_village(const NodeArea& chunk, SeededRandom random);
  void build_village(const SitePlan& plan, SeededRandom& random, KeptBlocks kept);
  bool may_start_at(NodePos centre) const;
  SeededRandom random_for(const NodeArea& chunk) const;
  void record_centre(NodePos centre);

  Game& game_;
  ModStore& store_;
  BuildingPlacer buildings_;
  VillageCentres centres_;
  /// In memory only: after a restart the first village may start five seconds after loading.
  std::int64_t last_village_seconds_;
};

}  // namespace terravox
