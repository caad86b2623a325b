/*
 * Works out the emitter for one viewer's downfall, or nothing where none should show. The head
 * position is derived from the viewer's, rejected by height, liquid or light, and otherwise gets a
 * flat box above it. The world is asked only through the given DownfallGround, and no state is
 * kept between calls.
 */
#include "mods/nature/weather/downfall.hpp"

#include "platform/map/block_pos.hpp"

namespace terravox {
namespace {

constexpr double head_height = 1.5;
constexpr double usual_cloud_height = 120;
constexpr double lowest_downfall_height = -8;
/// Less light at midday than this means a roof overhead.
constexpr int open_sky_light = 12;
/// How far the emitter box reaches to each side of the viewer.
constexpr double box_reach = 8;
constexpr double emitter_seconds = 0.1;
constexpr int particle_glow = 1;

double cloud_height_of(const DownfallViewer& viewer) {
  const double height = viewer.cloud_height.value_or(0);
  return height == 0 ? usual_cloud_height : height;
}

bool is_under_cover(const DownfallGround& ground, NodePos head) {
  const std::optional<int> light = ground.midday_light(head);
  // Unknown light counts as open sky.
  return light && *light < open_sky_light;
}

}  // namespace

std::optional<ParticleEmitter> make_downfall(const WeatherTypeDef& weather, Vec3 wind, const DownfallViewer& viewer,
                                             const DownfallGround& ground) {
  // Feet at -9 give a head at -7.5, which still gets a downfall; feet at -10 give -8.5, which gets
  // none.
  const Vec3 head = vector::round(viewer.position).raised(head_height);
  if (!position_usable(head) || head.y > cloud_height_of(viewer) || head.y < lowest_downfall_height)
    return std::nullopt;

  const NodePos head_node = nearest_node(head);
  if (ground.holds_liquid_source(head_node) || is_under_cover(ground, head_node)) return std::nullopt;

  const Vec3 velocity{wind.x, -weather.falling_speed, wind.z};
  // The box is shifted upwind by one second of drift. With a wind of 4 in x the particles start
  // between -12 and +4 from the head, and a second later they lie between -8 and +8.
  return ParticleEmitter{
      .particle_count = weather.amount,
      .spawn_duration = emitter_seconds,
      .pos_min = head + Vec3{-box_reach, weather.height, -box_reach} - wind,
      .pos_max = head + Vec3{box_reach, weather.height, box_reach} - wind,
      .vel_min = velocity,
      .vel_max = velocity,
      .size_min = weather.size,
      .size_max = weather.size,
      .collide_with_nodes = true,
      .vanish_on_collision = true,
      .keep_vertical = weather.vertical,
      .particle_texture = weather.texture,
      .particle_glow = particle_glow,
  };
}

}  // namespace terravox
