/*
 * Sets up the melon, the sunflower and the oil in one constructor, and then hands both crops to
 * bone meal if there is any.
 */
#include "mods/nature/farming_plants/farming_plants.hpp"

#include "builtin/common/scheduler.hpp"
#include "mods/nature/bonemeal/bonemeal.hpp"
#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming_addons/stem_fruits.hpp"

namespace terravox {
namespace {

/// Bone meal learns of these crops a moment after loading.
constexpr double bonemeal_delay_seconds = 1;

// Measured from the middle of the node: the melon is 2 × 0.37 = 0.74 wide and reaches from the
// floor at -0.5 up to 0.25, so it is 0.75 high.
constexpr double melon_half_width = 0.37;
constexpr double melon_top = 0.25;

}  // namespace

FarmingPlants::FarmingPlants(Game& game, Farming& farming, Bonemeal* bonemeal) {
  const Translator& S = farming.S;
  define_sliced_stem_crop(game, farming,
                          {.mod = "farming_plants",
                           .seed_title = S("Melon Seed"),
                           .harvest_title = S("Melon"),
                           .slice_title = S("Melon Slice"),
                           .fruit_title = S("Melon"),
                           .fruit_shape = NodeBoxes::fixed({{-melon_half_width, -0.5, -melon_half_width,
                                                             melon_half_width, melon_top, melon_half_width}})});
  define_sunflower(game, farming);
  define_oil(game, S);
  if (!bonemeal) return;
  // The task keeps the bare pointer, so the bone meal object must still exist when the delay is
  // over.
  game.scheduler.run_after(bonemeal_delay_seconds, [bonemeal] {
    // Each prefix ends just before the stage number, as in "farming_plants:sunflower_6". The
    // counts repeat `stem_crop_steps` and `sunflower_steps` by hand and must change along with
    // them.
    bonemeal->add_crop({{"farming_plants:melon_", 8, "farming_plants:seed_melon"},
                        {"farming_plants:sunflower_", 6, "farming_plants:seed_sunflower"}});
  });
}

}  // namespace terravox
