/*
 * Keeps a small entity in front of a wall frame that holds an item. The frame's metadata holds the
 * full item text and decides what is shown, while the entity carries just the name in its own
 * saved data. show_framed_item spawns without looking for an earlier display, so its callers first
 * drop the old one or check that there is none.
 */
#include "mods/building/itemframes/frame_display.hpp"

#include <array>
#include <numbers>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "mods/building/itemframes/display_data.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/log.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr std::string_view display_entity = "itemframes:item";
constexpr char nothing_shown[] = "air";
// A display hangs 0.41 from its frame's centre, so 0.5 finds it, while one in the next cell is at
// least 1 - 0.41 = 0.59 away.
constexpr double display_radius = 0.5;
// Mountings 0 and 1 are the ceiling and the floor; the walls follow from 2 on.
constexpr int first_wall_mount = 2;
constexpr double pi = std::numbers::pi;

struct ItemPlace {
  Vec3 offset;
  /// Unset keeps the heading that a new entity has.
  std::optional<double> heading;
};

/// By the wall that the frame hangs on: +x, -x, +z, -z.
const std::array<ItemPlace, 4> item_places{{
    {{0.41, 0, 0}, 3 * pi / 2},
    {{-0.41, 0, 0}, pi / 2},
    {{0, 0, 0.41}, std::nullopt},
    {{0, 0, -0.41}, pi},
}};

// Without a texture_ it shows nothing.
class FramedItem final : public Entity {
 public:
  explicit FramedItem(Game& game) : game_(game) {}

  void handle_activate(std::string_view static_data, double /*seconds_stored*/) override {
    const ObjectHandle self = entity_object_handle();
    // The offset of 0.41 is less than half a node, so rounding leads back to the frame's own cell.
    const NodePos pos = nearest_node(self.obj_position());
    const std::optional<Node> frame = game_.map.read_node_if_loaded(pos);
    // A cell that is not loaded counts as a missing frame too. A display lost that way comes back
    // through check_framed_item.
    if (!frame || !frame->is(item_frame)) return self.obj_despawn();

    texture_ = read_display_data(static_data);
    if (!texture_) {
      game_.log.warning("[itemframes] The display at {} names no item in its data \"{}\", so it shows nothing",
                        format_position(pos), static_data);
      // The name stays unset, so the next save writes "air" and later activations read that
      // without a warning.
      return;
    }
    // For a held-item visual the texture entry is an item name, not a picture file.
    self.obj_apply_properties([&](ObjectProperties& properties) { properties.ent_textures = {*texture_}; });
  }

  std::string snapshot_static_data() const override { return write_display_data(texture_); }
  std::string describe_contents() const override { return texture_.value_or(""); }

 private:
  Game& game_;
  std::optional<std::string> texture_;
};

std::vector<ObjectHandle> displays_at(const Game& game, NodePos pos) {
  return game.objects.nearby_entities_of<FramedItem>(pos.center(), display_radius);
}

}  // namespace

void define_frame_display(Game& game) {
  const ObjectProperties properties{
      .ent_collides_with_nodes = false,
      .ent_collision_box = Box::cube(0),
      .ent_visual_kind = VisualKind::held_item_model,
      .ent_visual_scale = {0.33, 0.33},
      .ent_textures = {nothing_shown},
  };
  define_entity(game, display_entity,
                {.initial_object_properties = properties, .make_entity = make_entity_of<FramedItem>});
}

void show_framed_item(Game& game, NodePos pos) {
  const std::string stored = game.map.node_metadata_at(pos).meta_read_text(framed_item_key);
  // The stored text may hold more than a name, so it is parsed as a pile first.
  const std::string name = game.items.make_item_pile(stored).pile_item_name();
  if (name.empty()) return;

  // Mounting 4 gives index 2, the wall at +z: moved 0.41 that way, with the heading left alone.
  // Mountings 0 and 1 give a negative index and show nothing.
  const int place_index = game.map.read_node(pos).param2 - first_wall_mount;
  if (place_index < 0 || place_index >= std::ssize(item_places)) return;

  const ItemPlace& place = item_places[place_index];
  const ObjectHandle display =
      game.objects.spawn_entity(pos.center() + place.offset, display_entity, write_display_data(name));
  if (display && place.heading) display.obj_set_heading(*place.heading);
}

void check_framed_item(Game& game, NodePos pos) {
  // Tested first, so an empty frame costs no search for entities.
  if (game.map.node_metadata_at(pos).meta_read_text(framed_item_key).empty()) return;
  if (displays_at(game, pos).empty()) show_framed_item(game, pos);
}

void drop_framed_item(Game& game, NodePos pos) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  const std::string stored = meta.meta_read_text(framed_item_key);
  if (!stored.empty()) {
    game.objects.drop_item_at(pos.center(), game.items.make_item_pile(stored));
    // Emptied together with the drop, so that a second call, such as the frame's removal later on,
    // cannot drop the same item again.
    meta.meta_put_text(framed_item_key, "");
  }
  // Done for an empty frame as well, so a display without a stored item goes too.
  for (const ObjectHandle& display : displays_at(game, pos)) display.obj_despawn();
}

}  // namespace terravox
