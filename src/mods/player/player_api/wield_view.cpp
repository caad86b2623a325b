/*
 * Works out once, for the registered item types, which texture a hand shows, and answers lookups
 * from that table. The constructor just schedules the work: the mods-loaded handler starts a
 * timer, and collect_looks then runs held_look on the types. An item with an icon goes to
 * icon_look, and a node without one to node_look.
 */
#include "mods/player/player_api/wield_view.hpp"

#include "builtin/common/scheduler.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/items/definitions/cube_styles.hpp"

namespace terravox {
namespace {

/// Leaves time for the items that mods register on the first step.
constexpr double collect_delay = 1;

/// Ratings of the group "wieldview".
constexpr int held_upright = 2;
constexpr int held_turned = 3;

/// Places in a node's face textures.
constexpr std::size_t top_face = 0;
constexpr std::size_t side_face = 2;
constexpr std::size_t front_face = 5;

bool is_drawn_as_cube(RenderStyle style) {
  return is_block_style(style) || style == RenderStyle::liquid_shape;
}

/// The face's texture when it is a plain name, and else the fallback.
std::string_view plain_face(const NodeTypeDef& node, std::size_t face, std::string_view fallback) {
  if (face >= node.face_textures.size()) return fallback;
  const Tile& tile = node.face_textures[face];
  return tile.options || tile.tile_texture.empty() ? fallback : tile.tile_texture;
}

HeldLook icon_look(const ItemTypeDef& item) {
  const int rating = item.group_ratings.rating("wieldview");
  // Rating 3 turns even a tool, rating 2 keeps an item of another kind upright, and with neither
  // just tools stay upright.
  const bool is_upright = rating != held_turned && (rating == held_upright || item.item_kind == ItemKind::tool);
  return {.flat_image = is_upright ? item.icon_texture : item.icon_texture + "^[transformR270"};
}

HeldLook node_look(const NodeTypeDef& node) {
  const std::string_view top = plain_face(node, top_face, {});
  // Without a plain top texture the node keeps blank textures in both places and shows nothing.
  if (top.empty()) return {};

  const std::string_view side = plain_face(node, side_face, top);
  if (is_drawn_as_cube(node.render_style)) return {.cube_texture = std::string(side)};
  return {.flat_image = std::string(plain_face(node, front_face, side))};
}

HeldLook held_look(const ItemType& type) {
  if (!type.item->icon_texture.empty()) return icon_look(*type.item);
  return type.node ? node_look(*type.node) : HeldLook{};
}

}  // namespace

// Both callbacks hold this object's address, so it must still exist when the timer fires.
WieldView::WieldView(Game& game) {
  game.handlers.add_mods_loaded_handler(
      [this, &game] { game.scheduler.run_after(collect_delay, [this, &game] { collect_looks(game.items); }); });
}

const HeldLook& WieldView::look_of(const ItemType* item) const {
  // A type registered after the collection can have an index past the table's end.
  return item && item->index < looks_.size() ? looks_[item->index] : nothing_held_;
}

void WieldView::collect_looks(const ItemRegistry& items) {
  for (const ItemType* type : items.table().registered_types()) {
    // Indexes may come in any order; places skipped by the growth hold blank looks.
    if (type->index >= looks_.size()) looks_.resize(type->index + 1);
    looks_[type->index] = held_look(*type);
  }
}

}  // namespace terravox
