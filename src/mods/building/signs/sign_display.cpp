/*
 * Keeps the text of signs visible by hanging an entity in front of each board. text_place_of turns
 * a sign's param2 into a position and heading, place_sign_display and dress_sign_display serve a
 * newly saved text, and restore_sign_display brings the entities back in line with the metadata.
 * The metadata is the lasting record: displays are found again only by their distance from the
 * node, and a SignText that activates reads its picture from the node it stands in.
 */
#include "mods/building/signs/sign_display.hpp"

#include <array>
#include <numbers>

#include "builtin/game/registration.hpp"
#include "mods/building/signs/sign_texture.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

constexpr std::string_view display_entity = "signs:sign_text";
// Must exceed the farthest offset below, 0.43 on a wall, or a sign would miss its own display. A
// neighbouring sign's display is at least 1 - 0.43 = 0.57 from this node's middle, so it stays out
// of reach.
constexpr double display_radius = 0.5;
constexpr int turns = 4;
// Side walls have param2 2 to 5, which become the indexes 0 to 3 of wall_places. The values 0 and
// 1 turn negative and get no text.
constexpr int first_wall_mount = 2;
constexpr double pi = std::numbers::pi;

constexpr std::array<TextPlace, turns> floor_places{{
    {{0, 0.18, -0.07}, pi},
    {{-0.07, 0.18, 0}, pi / 2},
    {{0, 0.18, 0.07}, 0},
    {{0.07, 0.18, 0}, 3 * pi / 2},
}};

/// By the wall that the sign hangs on: +x, -x, +z, -z.
constexpr std::array<TextPlace, turns> wall_places{{
    {{0.43, -0.005, 0}, pi / 2},
    {{-0.43, -0.005, 0}, 3 * pi / 2},
    {{0, -0.005, 0.43}, pi},
    {{0, -0.005, -0.43}, 0},
}};

bool is_sign(Node node) {
  return node.is(floor_sign) || node.is(wall_sign);
}

class SignText final : public Entity {
 public:
  explicit SignText(Game& game) : game_(game) {}

  void handle_activate(std::string_view /*static_data*/, double /*seconds_stored*/) override {
    const ObjectHandle self = entity_object_handle();
    // The offsets stay below 0.5 on each axis, so rounding the position gives the sign's own node.
    const NodePos pos = nearest_node(self.obj_position());
    if (!is_sign(game_.map.read_node(pos))) return self.obj_despawn();

    const NodeMetadata meta = game_.map.node_metadata_at(pos);
    std::string texture = meta.meta_read_text(sign_texture_key);
    // The built picture is kept beside the text, so wrapping and drawing run here only when none
    // is stored.
    if (texture.empty()) {
      texture = build_sign_texture(meta.meta_read_text(sign_text_key));
      meta.meta_put_text(sign_texture_key, texture);
    }
    self.obj_apply_properties([&](ObjectProperties& properties) { properties.ent_textures = {texture, "blank.png"}; });
  }

  std::string describe_contents() const override { return front_texture(); }

 private:
  Game& game_;
};

std::vector<ObjectHandle> displays_at(const Game& game, NodePos pos) {
  return game.objects.nearby_entities_of<SignText>(pos.center(), display_radius);
}

}  // namespace

std::optional<TextPlace> text_place_of(Node sign, NodePos pos) {
  const bool on_wall = sign.is(wall_sign);
  if (!on_wall && !sign.is(floor_sign)) return std::nullopt;

  const int turn = on_wall ? sign.param2 - first_wall_mount : sign.param2;
  if (turn < 0 || turn >= turns) return std::nullopt;

  const TextPlace& place = (on_wall ? wall_places : floor_places)[turn];
  return TextPlace{pos.center() + place.position, place.heading};
}

void define_sign_display(Game& game) {
  const ObjectProperties properties{
      .ent_collision_box = Box::cube(0),
      .ent_pointable = false,
      .ent_visual_kind = VisualKind::upright_billboard,
      .ent_visual_scale = {0.7, 0.6},
      .ent_textures = {std::string(blank_texture), std::string(blank_texture)},
  };
  define_entity(game, display_entity,
                {.initial_object_properties = properties, .make_entity = make_entity_of<SignText>});
}

ObjectHandle place_sign_display(Game& game, NodePos pos, const TextPlace& place) {
  const std::vector<ObjectHandle> displays = displays_at(game, pos);
  if (displays.empty()) return game.objects.spawn_entity(place.position, display_entity);

  // Reusing the display avoids a second picture over the first, and moving it follows a sign that
  // was turned since.
  displays.front().obj_place_at(place.position);
  return displays.front();
}

void dress_sign_display(ObjectHandle display, const TextPlace& place, std::string_view texture) {
  display.obj_apply_properties([&](ObjectProperties& properties) {
    properties.ent_textures = {std::string(texture), std::string(blank_texture)};
  });
  display.obj_set_heading(place.heading);
}

void remove_sign_displays(Game& game, NodePos pos) {
  for (const ObjectHandle& display : displays_at(game, pos)) display.obj_despawn();
}

void restore_sign_display(Game& game, NodePos pos) {
  if (game.map.node_metadata_at(pos).meta_read_text(sign_text_key).empty()) return remove_sign_displays(game, pos);

  const std::vector<ObjectHandle> displays = displays_at(game, pos);
  // Starts at 1 to spare the first display. One that survives is left as it is; only a sign
  // without any gets a new one below.
  for (std::size_t extra = 1; extra < displays.size(); ++extra) displays[extra].obj_despawn();
  if (!displays.empty()) return;

  const std::optional<TextPlace> place = text_place_of(game.map.read_node(pos), pos);
  if (!place) return;
  if (const ObjectHandle display = game.objects.spawn_entity(place->position, display_entity)) {
    // Only the heading is set here, since SignText takes its textures from the metadata.
    display.obj_set_heading(place->heading);
  }
}

}  // namespace terravox
