/*
 * Registers the empty bucket, the filled ones and their recipes, and keeps the table that tells
 * which liquid a node belongs to. Construction does all the registering. Each liquid goes through
 * `register_liquid`, which enters its nodes in the table and defines the filled item, or straight
 * through `add_liquid_entry` when an existing item serves another node. The take and pour handlers
 * are given this object, whose `liquid_of` looks nodes up and whose `refuses_protected` turns
 * players away from protected positions.
 */
#include "mods/nature/bucket/bucket.hpp"

#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/eating.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/bucket/pouring.hpp"
#include "mods/nature/bucket/taking.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr int milk_nourishment = 8;
constexpr double lava_burn_seconds = 60;

}  // namespace

// `S` is built from the parameter, not from `game_`, so it does not depend on the order of the
// members. Pouring is limited in any game that is not single-player.
Bucket::Bucket(Game& game)
    : S(game.tongulib.translator_for("bucket")), game_(game), limits_pouring_(!game.settings.single_player_game()) {
  define_buckets();
}

void Bucket::define_buckets() {
  // The handler captures `this`, so the bucket object must stay at its address for as long as the
  // item can be used.
  game_.items.define_craft_item(
      empty_bucket,
      {
          .item_title = S("Empty Bucket"),
          .icon_texture = "bucket.png",
          .group_ratings = {{"tool", 1}},
          .can_point_liquids = true,
          .handle_use = [this](Game& owner, ItemPile& pile, PlayerHandle user,
                               const AimTarget& aim) { return take_liquid(owner, *this, pile, user, aim); },
      });

  register_liquid({.source = "default:water_source",
                   .flowing = "default:water_flowing",
                   .itemname = "bucket:bucket_water",
                   .inventory_image = "bucket.png^bucket_water.png",
                   .title = "Water Bucket",
                   .groups = {{"water_bucket", 1}}});
  // The poured source gets a table row only. It shares the water bucket item defined just above,
  // and `register_liquid` would define that item a second time.
  add_liquid_entry("default:water_source_poured",
                   std::make_shared<LiquidEntry>(
                       LiquidEntry{.source = "default:water_source_poured", .itemname = "bucket:bucket_water"}));
  // `force_renew` lands on the one entry that the source and the flowing node share; the poured
  // source below has an entry of its own.
  register_liquid({.source = "default:river_water_source",
                   .flowing = "default:river_water_flowing",
                   .itemname = "bucket:bucket_river_water",
                   .inventory_image = "bucket.png^bucket_river_water.png",
                   .title = "River Water Bucket",
                   .groups = {{"water_bucket", 1}},
                   .force_renew = true});
  add_liquid_entry("default:river_water_source_poured",
                   std::make_shared<LiquidEntry>(LiquidEntry{.source = "default:river_water_source_poured",
                                                             .itemname = "bucket:bucket_river_water"}));
  register_liquid({.source = "default:lava_source",
                   .flowing = "default:lava_flowing",
                   .itemname = "bucket:bucket_lava",
                   .inventory_image = "bucket.png^bucket_lava.png",
                   .title = "Lava Bucket"});

  // Milk has no node, so it skips `register_liquid`: it gets no row in the liquid table and no
  // pour handler.
  game_.items.define_craft_item("bucket:bucket_milk",
                                {
                                    .item_title = S("Milk Bucket"),
                                    .icon_texture = "bucket.png^bucket_milk.png",
                                    .max_pile_size = 1,
                                    .group_ratings = {{"food_milk", 1}, {"food", 1}},
                                    .handle_use = make_eat_handler(milk_nourishment, empty_bucket),
                                });

  constexpr char steel[] = "default:steel_ingot";
  game_.crafts.define_recipe(ShapedRecipe{empty_bucket, {{steel, "", steel}, {"", steel, ""}}});
  // A later fuel entry wins, so this replaces the base world's longer burn that would use the bucket up.
  game_.crafts.define_recipe(BurnableRecipe{.recipe_input = "bucket:bucket_lava",
                                            .burn_seconds = lava_burn_seconds,
                                            .recipe_leftovers = {{"bucket:bucket_lava", empty_bucket}}});
  // Items called by the alias resolve to the milk bucket defined above.
  game_.items.define_alias("mobs:bucket_milk", "bucket:bucket_milk");
}

// Both node names point to one shared entry, so looking up `default:water_flowing` gives the same
// source and item as `default:water_source`.
void Bucket::register_liquid(const LiquidBucketDef& definition) {
  const auto entry = std::make_shared<const LiquidEntry>(LiquidEntry{.source = definition.source,
                                                                     .flowing = definition.flowing,
                                                                     .itemname = definition.itemname,
                                                                     .force_renew = definition.force_renew});
  add_liquid_entry(definition.source, entry);
  add_liquid_entry(definition.flowing, entry);
  // A liquid without an item name still has its table rows by now, but no filled bucket is defined
  // for it.
  if (!definition.itemname) return;

  // The pour handler is given the source node, never the flowing one.
  game_.items.define_craft_item(*definition.itemname, {
                                                          .item_title = S(definition.title),
                                                          .icon_texture = definition.inventory_image,
                                                          .max_pile_size = 1,
                                                          .group_ratings = definition.groups,
                                                          .can_point_liquids = true,
                                                          .handle_place = make_pour_handler(*this, definition.source),
                                                      });
}

// A later entry for the same node replaces the earlier one. Other names that share the old entry
// keep it alive and unchanged, so replacing only a source leaves its flowing node on the old
// entry.
void Bucket::add_liquid_entry(std::string_view node_name, std::shared_ptr<const LiquidEntry> entry) {
  liquids_.insert_or_assign(std::string(node_name), std::move(entry));
}

// Null means that the node is not in the table. The pointer does not own the entry, so do not hold
// it across a call that may replace that node's row.
const LiquidEntry* Bucket::liquid_of(std::string_view node_name) const {
  const auto* entry = find_entry(liquids_, node_name);
  return entry ? entry->get() : nullptr;
}

// True means that the caller must stop. An unprotected position returns early, with nothing logged
// or reported. `action` is a verb phrase that completes "tried to".
bool Bucket::refuses_protected(NodePos pos, std::string_view player_name, std::string_view action) const {
  if (!game_.operations.action_protected(pos, player_name)) return false;

  // An empty name stands for a call without a player: the log then says "A mod", while the
  // handlers below still get the empty name.
  game_.log.action("{} tried to {} at protected position {} with a bucket", player_name.empty() ? "A mod" : player_name,
                   action, format_position(pos));
  game_.handlers.report_protection_violation(pos, player_name);
  return true;
}

}  // namespace terravox
