#include "mods/creatures/mobs_water/fish.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/interaction/protection.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_water/aquarium.hpp"
#include "mods/creatures/mobs_water/mobs_water.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

constexpr std::string_view empty_bucket = "bucket:bucket_empty";
/// The name of a node in which a fish can be let go holds this.
constexpr std::string_view water_source_word = "water_source";
constexpr int fin_patterns = 10;
constexpr int torso_patterns = 10;
constexpr double catch_drop_height = 0.5;

struct FishSize {
  std::string_view word;
  std::string_view bucket_title;
  Box collisionbox;
};

constexpr FishSize fish_kinds[] = {
    {"small", "Small Fish in Bucket", {-0.08, -0.07, -0.08, 0.08, 0.07, 0.08}},
    {"medium", "Medium Fish in Bucket", {-0.13, -0.12, -0.14, 0.13, 0.12, 0.13}},
};

/// A fin pattern with a torso pattern laid over it, every fin with every torso.
std::vector<TextureSet> fish_textures(std::string_view size) {
  std::vector<TextureSet> sets;
  for (int fin = 1; fin <= fin_patterns; ++fin) {
    for (int torso = 1; torso <= torso_patterns; ++torso) {
      sets.push_back(
          {fmt::format("mobs_water_fish_fin_{0}_{1}.png^mobs_water_fish_torso_{0}_{2}.png", size, fin, torso)});
    }
  }
  return sets;
}

/// The wielded bucket serves, and so does one in the slot after it.
bool holds_empty_bucket(PlayerHandle player) {
  const InventoryHandle inventory = player.player_inventory_handle();
  return player.player_wielded_pile().is(empty_bucket) ||
         inventory.inv_slot("main", player.player_wield_slot() + 1).is(empty_bucket);
}

/// The fish goes into a bucket, whichever of the player's empty buckets that is.
void catch_fish(Mob& fish, PlayerHandle clicker) {
  if (!clicker || !holds_empty_bucket(clicker)) return;

  Game& game = fish.game;
  clicker.player_inventory_handle().inv_withdraw("main", game.items.make_item_pile(empty_bucket));
  give_or_drop(game, clicker, game.items.make_item_pile(fish.type.name), fish.position().raised(catch_drop_height));
  remove_mob(fish);
}

bool lets_player_build(Game& game, NodePos pos, PlayerHandle player) {
  return !is_protected_from(game, pos, player);
}

/// Into an empty aquarium that it points at, or else into the water source in front of the pointed face. The bucket
/// stays full when the fish could not come out, as at the limit of active mobs.
PileResult release_fish(Game& game, const Translator& S, std::string_view size, ItemPile& pile, PlayerHandle player,
                        const AimTarget& aim) {
  if (!aim.is_node()) return pile;

  if (game.map.read_node(aim.aim_node_pos).name() == empty_aquarium) {
    if (!lets_player_build(game, aim.aim_node_pos, player)) return pile;
    settle_fish(game, S, aim.aim_node_pos, size, player);
    pile.pile_replace_with(game.items.make_item_pile(empty_bucket));
    return pile;
  }

  const NodePos water = aim.aim_place_pos;
  if (!lets_player_build(game, water, player)) return pile;
  if (game.map.read_node(water).name().find(water_source_word) == std::string_view::npos) return pile;
  if (!game.objects.spawn_entity(water.center(), fish_name(size))) return pile;
  pile.pile_replace_with(game.items.make_item_pile(empty_bucket));
  return pile;
}

MobTypeDef fish_definition(const MobsWater& mod, const FishSize& size) {
  return {
      .type = MobKind::animal,
      .visual = VisualKind::mesh_model,
      .mesh = fmt::format("mobs_water_fish_{}.b3d", size.word),
      .textures = fish_textures(size.word),
      .collisionbox = size.collisionbox,
      .animation = {.clips = {{"stand", {0, 4, 7}}, {"walk", {5, 17, 10}}, {"run", {5, 17, 15}}}},
      .hp_min = 5,
      .hp_max = 5,
      .armor = 25.0,
      .run_velocity = 2,
      .stepheight = 0,
      .fly = true,
      .fly_in = mod.nodes,
      .fall_speed = 0,
      .water_damage = 0,
      .drops = MobDropList{{"default:fish_raw"}},
      .passive = true,
      .runaway = true,
      .on_rightclick = catch_fish,
  };
}

void define_fish_in_bucket(Game& game, const MobsWater& mod, const FishSize& size) {
  const auto release = [&game, &S = mod.S, size = size.word](Game& /*game*/, ItemPile& pile, PlayerHandle player,
                                                             const AimTarget& aim) {
    return release_fish(game, S, size, pile, player, aim);
  };
  game.items.define_craft_item(
      fish_name(size.word),
      {.item_title = mod.S(size.bucket_title),
       .icon_texture = fmt::format("bucket.png^bucket_river_water.png^mobs_water_fish_{}_bucket.png", size.word),
       .max_pile_size = 1,
       .group_ratings = {{"spawn_egg", 1}},
       .handle_place = release,
       .handle_use = release});
}

}  // namespace

std::string fish_name(std::string_view size) {
  return fmt::format("mobs_water:fish_{}", size);
}

void define_fish(Mobs& mobs, const MobsWater& mod) {
  for (const FishSize& size : fish_kinds) {
    const std::string name = fish_name(size.word);
    mobs.register_mob(name, fish_definition(mod, size));
    mobs.spawn(
        {.name = name, .nodes = mod.source_nodes, .neighbors = mod.source_nodes, .min_light = 1, .chance = 1000});
    define_fish_in_bucket(mobs.game, mod, size);
  }
}

}  // namespace terravox
