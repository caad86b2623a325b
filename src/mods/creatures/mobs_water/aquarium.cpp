/*
 * Defines the aquarium nodes and moves fish in and out of them by exchanging one node for another.
 * settle_fish turns the empty aquarium into the one for a size, take_fish_out turns it back for a
 * click with an empty bucket, and digging a full one releases the fish as a mob. The contents are
 * told by the node's name alone, while the metadata holds the owner and the hover text. Before a
 * full aquarium is dug, lets_fish_out has to agree, so that free_fish finds room for the mob.
 */
#include "mods/creatures/mobs_water/aquarium.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_water/fish.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "mods/world/default/ownership.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr std::string_view aquarium_prefix = "mobs_water:aquarium_";
constexpr std::string_view empty_bucket = "bucket:bucket_empty";
constexpr double catch_drop_height = 0.5;

// The size "small" gives "mobs_water:aquarium_fish_small". Defining and settling both build the
// name here, so the two cannot drift apart.
std::string aquarium_with(std::string_view size) {
  return fmt::format("{}fish_{}", aquarium_prefix, size);
}

// An unset handle gives an empty name, which free_fish takes as nobody to write to.
std::string player_name(PlayerHandle player) {
  return player ? player.player_login_name() : "";
}

std::string owner_lines(const Translator& S, std::string_view name) {
  return fmt::format("{}\n{}", S("Aquarium"), S("Owned by @1", name));
}

/// The one who placed it or last took a fish out of it owns it, though nothing asks.
void fill_metadata(Game& game, const Translator& S, NodePos pos, PlayerHandle player) {
  const NodeMetadata meta = game.map.node_metadata_at(pos);
  const std::string name = player_name(player);
  meta.meta_put_text(owner_key, name);
  // Three lines: title, owner and the hint on how to settle a fish. settle_fish writes the first
  // two only, as the hint does not fit a full aquarium.
  meta.meta_put_text(hover_text,
                     fmt::format("{}\n{}", owner_lines(S, name), S("Click a \"Fish in Bucket\" to settle a Fish")));
}

PileResult take_fish_out(Game& game, const Translator& S, std::string_view size, NodePos pos, PlayerHandle clicker,
                         ItemPile& pile) {
  // Both refusals come before anything is changed, so the bucket, the fish and the node stay as
  // they were.
  if (!clicker || is_protected_from(game, pos, clicker)) return std::nullopt;
  if (!pile.is(empty_bucket)) return std::nullopt;

  pile.pile_take();
  // The full bucket is handed over as a separate item instead of replacing the pile, which may
  // hold further empty buckets.
  give_or_drop(game, clicker, game.items.make_item_pile(fish_name(size)), pos.center().raised(catch_drop_height));
  game.map.exchange_node(pos, empty_aquarium);
  // Brings back the hint that settle_fish had left out, and makes the clicker the owner.
  fill_metadata(game, S, pos, clicker);
  return pile;
}

void free_fish(Game& game, const Translator& S, std::string_view size, NodePos pos, PlayerHandle digger) {
  // The fish comes out whoever or whatever dug the node; just the messages need a player with a
  // name.
  game.objects.spawn_entity(pos.center(), fish_name(size));
  const std::string name = player_name(digger);
  if (name.empty()) return;
  game.chat.send_chat_to(name, S("You forgot about your Fish!"));
  game.chat.send_chat_to(name, S("Pick up the Fish with a \"Empty Bucket\""));
}

/// At the limit of active mobs the fish would be lost with its aquarium, so the aquarium stays until there is room.
bool lets_fish_out(const Mobs& mobs, PlayerHandle digger) {
  if (!mobs.active_mobs.is_at_limit()) return true;
  // Tells a player why the digging is refused. Without a player the refusal is the same, but
  // silent.
  if (digger) mobs.send_limit_message(digger.player_login_name());
  return false;
}

// Holds what the empty and the full aquariums have in common; the callers add their click and dig
// handlers. The overlay is appended to the side texture, so "^mobs_water_aquarium_fish_small.png"
// draws the fish on top and an empty text leaves the water alone. The placing handler keeps a
// reference to S, which must therefore outlive the node definition.
NodeTypeDef aquarium_node(Game& game, const Translator& S, std::string_view overlay) {
  const TileOptions animated{.tile_animation = TileAnimation{.frame_width = 64, .frame_height = 64, .loop_seconds = 4}};
  // In a single player game the group falling_node gets the rating 1, elsewhere 0.
  const bool falls = game.settings.single_player_game();
  return {
      .item = {.item_title = S("Aquarium"),
               .group_ratings = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"falling_node", falls ? 1 : 0}}},
      .face_textures = {"mobs_water_aquarium_top.png", "mobs_water_aquarium_bottom.png",
                        Tile(fmt::format("mobs_water_aquarium.png{}", overlay), animated)},
      .overlay_face_textures = {"", "", "mobs_water_aquarium_side.png"},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .light_emission = 5,
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .dig_yield = std::string(),
      .node_sound_set = node_sound_glass_defaults(),
      .handle_after_place =
          [&S](Game& game, NodePos pos, PlayerHandle placer, ItemPile& /*pile*/, const AimTarget& /*aim*/) {
            fill_metadata(game, S, pos, placer);
            return false;
          },
  };
}

void define_empty_aquarium(Game& game, const Translator& S) {
  NodeTypeDef node = aquarium_node(game, S, "");
  // A click on the empty aquarium does nothing by itself. Settling starts from the bucket with the
  // fish: release_fish recognises this node by its name and calls settle_fish.
  node.handle_node_right_click = [](Game& /*game*/, NodePos /*pos*/, Node /*node*/, PlayerHandle /*clicker*/,
                                    ItemPile& /*pile*/,
                                    const AimTarget& /*aim*/) -> PileResult { return std::nullopt; };
  game.items.define_node(empty_aquarium, std::move(node));
}

void define_aquarium_with_fish(Mobs& mobs, const Translator& S, std::string_view size) {
  Game& game = mobs.game;
  NodeTypeDef node = aquarium_node(game, S, fmt::format("^mobs_water_aquarium_fish_{}.png", size));
  node.item.group_ratings.set("not_in_creative_inventory", 1);
  // The handlers below keep size as a view and S and mobs by reference, so the text and both
  // objects have to last as long as the node definition.
  node.handle_node_right_click = [&S, size](Game& game, NodePos pos, Node /*node*/, PlayerHandle clicker,
                                            ItemPile& pile, const AimTarget& /*aim*/) {
    return take_fish_out(game, S, size, pos, clicker, pile);
  };
  node.handle_after_dig = [&S, size](Game& game, NodePos pos, Node /*old_node*/, const ExportedMetadata& /*meta*/,
                                     PlayerHandle digger) { free_fish(game, S, size, pos, digger); };
  // Asked before the node is dug, whereas handle_after_dig runs when it is already gone and could
  // no longer refuse.
  node.check_can_dig = [&mobs](Game& /*game*/, NodePos /*pos*/, PlayerHandle digger) {
    return lets_fish_out(mobs, digger);
  };
  game.items.define_node(aquarium_with(size), std::move(node));
}

}  // namespace

void define_aquariums(Mobs& mobs, const Translator& S) {
  Game& game = mobs.game;
  define_empty_aquarium(game, S);
  // For each of these sizes a mob called fish_name(size) has to be registered, because digging
  // spawns it and emptying hands out the item of that name.
  for (const std::string_view size : fish_sizes) define_aquarium_with_fish(mobs, S, size);

  const std::string glass = "default:glass";
  // Six panes of glass form the two sides, with algae above sand in the middle column and the top
  // middle place left open.
  game.crafts.define_recipe(ShapedRecipe{
      std::string(empty_aquarium), {{glass, "", glass}, {glass, "group:algae", glass}, {glass, "group:sand", glass}}});
}

void settle_fish(Game& game, const Translator& S, NodePos pos, std::string_view size, PlayerHandle settler) {
  // Neither the present node nor protection is checked here. release_fish does both beforehand,
  // and any other caller has to do the same.
  game.map.exchange_node(pos, aquarium_with(size));
  // Names the settler in the hover text and does not write owner_key.
  game.map.node_metadata_at(pos).meta_put_text(hover_text, owner_lines(S, player_name(settler)));
}

}  // namespace terravox
