#pragma once

#include "bench/camp_layout.hpp"

namespace terravox {

inline constexpr int items_per_camp = 20;
/// Camps lie this far apart, so that no two keep the same block active.
inline constexpr int camp_spacing = 200;

/// Keeps a camp's load whole: keeps its player on its ring, replaces the creatures and litter that died, left or
/// were picked up, takes away what came of them beyond that, and refills the furnaces and ovens, lighting again the
/// furnaces and the flame that went out. The ovens light themselves when they have something to cook.
class CampTending {
 public:
  CampTending(Game& game, SeededRandom& random) : game_(game), random_(random) {}

  /// The player, who holds the forward key, turns to the yaw. A ring begins where the camp's does.
  void walk(const Camp& camp, double yaw, bool begins_ring);
  void tend(const Camp& camp);
  /// Its timer runs at once, so that the furnaces lit in one step burn in step.
  void light_furnace(NodePos pos);
  bool is_burning_furnace(NodePos pos) const;
  bool is_cooking_oven(NodePos pos) const;

 private:
  void restock_creatures_and_litter(const Camp& camp);
  void fill_furnace(NodePos pos);
  void fill_oven(NodePos pos);

  Game& game_;
  SeededRandom& random_;
};

}  // namespace terravox
