/*
 * Adds the worn pieces up into one `ArmorState`: protection, wear, healing, movement and a layered
 * texture. It only computes; applying the result to a player is left to the caller. Pieces are
 * visited in drawing order, since that order also stacks the texture. A full set of one material
 * raises the level at the end, once all pieces are counted.
 */
#include "mods/player/gearward/armor_state.hpp"

#include <cmath>
#include <optional>

#include "mods/player/gearward/armor_slots.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

/// Head, legs, torso, feet: a chestplate is drawn over the leggings.
constexpr int slots_in_drawing_order[] = {0, 2, 1, 3};

constexpr int full_set_percent = 110;
constexpr double levels_per_rating = 20;

std::string texture_named_after(const ItemTypeDef& piece) {
  return replace_all(piece.registered_name, ":", "_");
}

/// Any character before a final "png" passes for the dot.
std::string layer_of(const ItemTypeDef& piece) {
  // Cuts the extension off if there is one and puts it back, so "a.png" and "a" both give "a.png".
  // The length check keeps a bare "png" from shrinking below zero.
  constexpr std::string_view extension = ".png";
  const WornTexture* own = piece.extensions.find<WornTexture>();
  std::string texture = own ? own->texture : texture_named_after(piece);
  if (texture.size() >= extension.size() && texture.ends_with("png")) texture.resize(texture.size() - extension.size());
  return texture.append(extension);
}

/// The last word of the name, unless that is its only one.
std::optional<std::string_view> material_of(std::string_view item_name) {
  // "gearward:helmet_steel" gives "steel". In "mobs:leather" the last separator is the colon, so
  // there is no material.
  const std::size_t separator = item_name.find_last_of(":_");
  if (separator == std::string_view::npos || item_name[separator] == ':') return std::nullopt;
  return item_name.substr(separator + 1);
}

/// Counts the pieces that are of the first material it is shown.
class MatchingPieces {
 public:
  // Pieces without a material neither set it nor count. A leather helmet followed by three steel
  // pieces counts 1. Only views are kept, so the item names must outlive this object.
  void add(std::optional<std::string_view> material) {
    if (!material_) material_ = material;
    if (material && material == material_) ++count_;
  }

  bool make_full_set() const { return count_ == armor_slot_count; }

 private:
  std::optional<std::string_view> material_;
  int count_ = 0;
};

void add_piece(ArmorState& armor, const ItemPile& piece, std::string_view element_group) {
  armor.level += piece.rating(element_group);
  armor.state += piece.pile_wear();
  armor.count += 1;
  armor.heal += piece.rating("armor_heal");
  armor.movement.speed += piece.rating("physics_speed");
  armor.movement.jump += piece.rating("physics_jump");
  armor.movement.gravity += piece.rating("physics_gravity");
  // The caret lays each layer over those before it. The definition is dereferenced, so the piece
  // must be a registered item.
  armor.texture += '^' + layer_of(*piece.pile_definition());
}

}  // namespace

std::string worn_texture(const ItemTypeDef& piece) {
  const WornTexture* own = piece.extensions.find<WornTexture>();
  // A texture of the piece's own is returned just as it was given, with no change to its
  // extension.
  return own ? own->texture : texture_named_after(piece) + ".png";
}

ArmorRatings ArmorState::ratings() const {
  // At level 60.5, "fleshy" is 39.5 and the level rating is floor(60.5 / 20) = 3.
  ArmorRatings ratings{{"fleshy", 100 - level}};
  if (level != 0) ratings.set(armor_rating_level, std::floor(level / levels_per_rating));
  return ratings;
}

ArmorState add_up_armor(std::span<const ItemPile> slots) {
  ArmorState armor;
  MatchingPieces matching;
  for (const int slot : slots_in_drawing_order) {
    const ItemPile& piece = slots[slot];
    // Passes over empty slots, and stacks as well: a worn piece is a single item.
    if (piece.pile_count() != 1) continue;

    for (const std::string_view group : armor_element_groups) {
      if (!piece.type()->has_group(group)) continue;
      add_piece(armor, piece, group);
      matching.add(material_of(piece.pile_item_name()));
    }
  }
  // Only the level gets the bonus. Steel's 10 + 20 + 15 + 10 = 55 becomes 60.5, and diamond's 95
  // becomes 104.5, which is how a level can pass 100.
  if (matching.make_full_set()) armor.level = armor.level * full_set_percent / 100;
  return armor;
}

}  // namespace terravox
