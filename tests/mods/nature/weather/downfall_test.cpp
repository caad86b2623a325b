/*
 * Feeds make_downfall a viewer, a wind and a made-up ground, and checks whether it gives an
 * emitter and where that emitter sits. An empty result means that the viewer sees no downfall. No
 * world is needed, because what the function asks about the map goes through the DownfallGround
 * interface.
 */
#include "mods/nature/weather/downfall.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

const WeatherTypeDef drizzle{.falling_speed = 1, .amount = 2, .size = 3, .height = 4, .texture = "drizzle.png"};

/// The same everywhere: open ground, unless a test says otherwise.
struct Surroundings {
  bool is_liquid = false;
  std::optional<int> light = 15;
};

// Gives the same answer for any cell, so these tests do not show which cell is looked at.
class FakeGround : public DownfallGround {
 public:
  explicit FakeGround(Surroundings surroundings = {}) : surroundings_(surroundings) {}

  bool holds_liquid_source(NodePos) const override { return surroundings_.is_liquid; }
  std::optional<int> midday_light(NodePos) const override { return surroundings_.light; }

 private:
  Surroundings surroundings_;
};

TEST(DownfallTest, ShowsOnlyBetweenTheDepthsAndTheCloudsUnderOpenSky) {
  // Neighbouring cases pin the limits: y -10 is too deep and -9.4 is not, light 11 hides the
  // downfall and 12 does not, and unknown light counts as open.
  const struct {
    const char* place;
    DownfallViewer viewer;
    Surroundings ground;
    bool shows;
  } cases[] = {
      {"open ground", {{0, 10, 0}}, {}, true},
      {"above the usual clouds", {{0, 119, 0}}, {}, false},
      {"clouds at 0 are the usual ones", {{0, 119, 0}, 0}, {}, false},
      {"below higher clouds", {{0, 119, 0}, 200}, {}, true},
      {"deep below ground", {{0, -10, 0}}, {}, false},
      {"just above the depths", {{0, -9.4, 0}}, {}, true},
      {"in a liquid source", {{0, 10, 0}}, {.is_liquid = true}, false},
      {"in a cave", {{0, 10, 0}}, {.light = 11}, false},
      {"in the half shade", {{0, 10, 0}}, {.light = 12}, true},
      {"where the light is not known", {{0, 10, 0}}, {.light = std::nullopt}, true},
      {"beyond the world", {{0, 40000, 0}, 50000}, {}, false},
  };
  for (const auto& [place, viewer, ground, shows] : cases) {
    EXPECT_EQ(make_downfall(drizzle, {}, viewer, FakeGround(ground)).has_value(), shows) << place;
  }
}

TEST(DownfallTest, TheBoxSitsOverTheHeadAgainstTheWind) {
  const std::optional<ParticleEmitter> emitter = make_downfall(drizzle, {2, 0, 1}, {{0.4, 10.5, -0.5}}, FakeGround());
  ASSERT_TRUE(emitter);
  // The box is centred on the viewer's whole cell less the wind and reaches 8 to each side. For x,
  // 0.4 gives 0, less 2 is -2, so -10 to 6; for z, -0.5 gives 0, less 1 is -1, so -9 to 7.
  EXPECT_EQ(emitter->pos_min, (Vec3{-10, 16.5, -9}));
  EXPECT_EQ(emitter->pos_max, (Vec3{6, 16.5, 7}));
  EXPECT_EQ(emitter->vel_min, (Vec3{2, -1, 1}));
  EXPECT_EQ(emitter->particle_count, 2);
  EXPECT_EQ(emitter->particle_texture, "drizzle.png");
  EXPECT_EQ(emitter->shown_to_player, "");
}

}  // namespace
}  // namespace terravox
