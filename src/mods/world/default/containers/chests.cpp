/*
 * Defines the single chest and the two halves of a large one as three nodes that turn into each
 * other. A newly constructed single chest looks for a single neighbour and, if it finds one, both
 * become halves whose forms name each other's position. When a half is destroyed, its own slots
 * are spilled and the other half becomes a single chest again. Each node keeps its own list of 27
 * slots throughout, so joining and parting move no items between them. One shared set of forms
 * serves all handlers and updaters.
 */
#include "mods/world/default/containers/chests.hpp"

#include <memory>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/containers/chest_forms.hpp"
#include "mods/world/default/containers/container_rules.hpp"
#include "mods/world/default/layout_version.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr char single_chest[] = "default:chest";
constexpr char left_chest[] = "default:chest_left";
constexpr char right_chest[] = "default:chest_right";
constexpr char layout_version[] = "2";
constexpr int chest_slots = 27;

std::string_view name_of(ChestHalf half) {
  return half == ChestHalf::left ? left_chest : right_chest;
}

// Joining and parting both name the partner's node through this, so the two always agree on which
// halves belong together.
ChestHalf other(ChestHalf half) {
  return half == ChestHalf::left ? ChestHalf::right : ChestHalf::left;
}

/// Where the other half would stand. A chest that is not upright has no such place.
std::optional<NodePos> partner_position(NodePos pos, ChestHalf half, std::uint8_t facing) {
  // Holds the step from the left half to the right one for facings 0 to 3. With facing 1, a left
  // half at (5, 0, 5) has its partner at (5, 0, 4), and subtracting the same step leads back from
  // there. A facing of 4 or more would index past the table, hence the test.
  constexpr NodePos rightward_by_facing[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
  if (facing >= std::size(rightward_by_facing)) return std::nullopt;
  return half == ChestHalf::left ? pos + rightward_by_facing[facing] : pos - rightward_by_facing[facing];
}

void show(Map& map, NodePos pos, const FormMarkup& form, std::string_view title) {
  const NodeMetadata meta = map.node_metadata_at(pos);
  meta.meta_put_text(node_form, form.text());
  meta.meta_put_text(hover_text, title);
}

/// Makes the chest that half of a large one, if a single chest stands where the other half belongs.
bool join_as(ChestHalf half, Map& map, const ChestForms& forms, NodePos pos) {
  // The facing of the new chest decides for both. The partner's own facing is not compared, and is
  // overwritten below.
  const std::uint8_t facing = map.read_node(pos).param2;
  const auto partner = partner_position(pos, half, facing);
  if (!partner || !map.read_node(*partner).is(single_chest)) return false;

  // The halves have no construct handler, so writing one here does not start another join. Both
  // texts are written after the nodes have changed, and each form is given the position of the
  // opposite half.
  map.write_node(pos, name_of(half), facing);
  map.exchange_node(*partner, name_of(other(half)), facing);
  show(map, pos, forms.form_of_half(half, *partner), forms.large_title);
  show(map, *partner, forms.form_of_half(other(half), pos), forms.large_title);

  // A partner that came with a schematic has not been constructed, and now that it is a half it never will be.
  const InventoryHandle partner_inventory = map.node_metadata_at(*partner).meta_node_inventory();
  if (!partner_inventory.inv_has_list(chest_list)) partner_inventory.inv_set_list_size(chest_list, chest_slots);
  return true;
}

// The left half is tried first. Between two single chests, the new one therefore joins the chest
// on its right-hand side and leaves the other alone. The second attempt runs only if the first
// changed nothing.
void construct_chest(Game& game, const ChestForms& forms, NodePos pos) {
  if (!join_as(ChestHalf::left, game.map, forms, pos) && !join_as(ChestHalf::right, game.map, forms, pos)) {
    show(game.map, pos, forms.small_form, forms.small_title);
    mark_layout_version(game, pos, layout_version);
  }
  // Comes last because a join may have written another node at this position, and the slots must
  // belong to the node that stays.
  game.map.node_metadata_at(pos).meta_node_inventory().inv_set_list_size(chest_list, chest_slots);
}

void spill_chest(Game& game, NodePos pos) {
  spill_lists(game, pos, {chest_list});
}

// Reads the facing from the map, so it has to run while the half still stands at the position. A
// neighbour that is not the matching half is left as it is, for example a left half next to
// another left half.
void leave_partner_single(ChestHalf half, Map& map, const ChestForms& forms, NodePos pos) {
  const std::uint8_t facing = map.read_node(pos).param2;
  const auto partner = partner_position(pos, half, facing);
  if (!partner || !map.read_node(*partner).is(name_of(other(half)))) return;

  // In this order, so that a rollback finds the large form recorded with the half.
  map.exchange_node(*partner, single_chest, facing);
  show(map, *partner, forms.small_form, forms.small_title);
}

// For a single chest the computed half means nothing, as the partner is then empty and the small
// form is used. A half with a facing of 4 or more also gets the small form. Slots and hover text
// are not touched.
void rewrite_form(Map& map, const ChestForms& forms, NodePos pos, Node chest) {
  const ChestHalf half = chest.is(left_chest) ? ChestHalf::left : ChestHalf::right;
  const auto partner = chest.is(single_chest) ? std::nullopt : partner_position(pos, half, chest.param2);
  const FormMarkup form = partner ? forms.form_of_half(half, *partner) : forms.small_form;
  map.node_metadata_at(pos).meta_put_text(node_form, form.text());
}

void play_lid_sound(Game& game, NodePos pos, std::string sound) {
  game.effects.play_sound({std::move(sound)}, {.at_position = pos.center(), .sound_gain = 0.3, .hear_distance = 10});
}

PileResult open_lid(Game& game, NodePos pos, Node, PlayerHandle, ItemPile&, const AimTarget&) {
  play_lid_sound(game, pos, "default_chest_open");
  return std::nullopt;
}

// Fields can arrive without the form being closed, so the sound depends on the closing itself.
void close_lid(Game& game, NodePos pos, const FormFields& fields, PlayerHandle) {
  if (fields.closes_form()) play_lid_sound(game, pos, "default_chest_close");
}

// What all three nodes share. Digging a half yields a single chest too. No permits are set before
// the guard, so outside protected places any count is allowed, and a permit set on the returned
// type would bypass the protection check.
NodeTypeDef make_chest(const Tile& top, const Tile& back, const Tile& front) {
  constexpr char side[] = "default_chest_side.png";
  NodeTypeDef chest{
      .item = {.group_ratings = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}}},
      .face_textures = {top, top, side, side, back, front},
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .dig_yield = single_chest,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_node_right_click = open_lid,
      .handle_form_fields = close_lid,
  };
  guard_inventory(chest);
  return chest;
}

using SharedForms = std::shared_ptr<const ChestForms>;

NodeTypeDef make_single_chest(const SharedForms& forms) {
  NodeTypeDef chest = make_chest("default_chest_top.png", "default_chest_side.png", "default_chest_front.png");
  chest.item.item_title = "Chest";
  chest.handle_construct = [forms](Game& game, NodePos pos) { construct_chest(game, *forms, pos); };
  chest.handle_destruct = spill_chest;
  return chest;
}

NodeTypeDef make_half(ChestHalf half, const SharedForms& forms) {
  // Turns the picture over when this half is the one named. The back is seen from behind, where
  // left and right change places, so it is flipped for the left half, while top and front are
  // flipped for the right one.
  const auto mirrored_on = [half](ChestHalf mirrored_half, std::string_view texture) {
    return fmt::format("{}{}", texture, half == mirrored_half ? "^[transformFX" : "");
  };
  NodeTypeDef chest = make_chest(mirrored_on(ChestHalf::right, "default_chest_top_big.png"),
                                 mirrored_on(ChestHalf::left, "default_chest_side_big.png"),
                                 mirrored_on(ChestHalf::right, "default_chest_front_big.png"));
  chest.item.group_ratings.set("not_in_creative_inventory", 1);
  // Spills its own slots and then releases the partner, whose items stay where they are.
  chest.handle_destruct = [half, forms](Game& game, NodePos pos) {
    spill_chest(game, pos);
    leave_partner_single(half, game.map, *forms, pos);
  };
  return chest;
}

// Both updaters use the same rewrite, which tells single chests and halves apart by the node it is
// given.
void define_updaters(Game& game, const SharedForms& forms) {
  const auto rewrite = [forms](Game& game, NodePos pos, Node chest) { rewrite_form(game.map, *forms, pos, chest); };
  define_layout_updater(game, {"default:chest_updater_v2", "Chest updater", {single_chest}, layout_version, rewrite});
  define_layout_updater(
      game,
      {"default:chest_large_updater", "Chest updater (large)", {left_chest, right_chest}, layout_version, rewrite});
}

}  // namespace

void define_chests(Game& game, const DefaultMod& base) {
  // The handlers and updaters hold copies of this pointer, so the forms live as long as any of
  // them. The base is read here and not kept.
  const auto forms = std::make_shared<const ChestForms>(base, game.tongulib.Sl());
  game.items.define_node(single_chest, make_single_chest(forms));
  game.items.define_node(left_chest, make_half(ChestHalf::left, forms));
  game.items.define_node(right_chest, make_half(ChestHalf::right, forms));
  define_updaters(game, forms);

  constexpr char wood[] = "group:wood";
  game.crafts.define_recipe(ShapedRecipe{single_chest, {{wood, wood, wood}, {wood, "", wood}, {wood, wood, wood}}});
  game.crafts.define_recipe(BurnableRecipe{single_chest, 15});
}

}  // namespace terravox
