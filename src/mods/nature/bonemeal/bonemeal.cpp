#include "mods/nature/bonemeal/bonemeal.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/flowers/flowers.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr char blank[] = "";

/// Every node of the group "flower" when bone meal loads: the flower mod's own in the order of its table, which is the
/// order they were registered in, then any other mod's by name.
std::vector<std::string> registered_flowers(const Game& game, const Flowers& flower_mod) {
  std::vector<std::string> flowers;
  for (const FlowerEntry& flower : flower_mod.datas) {
    std::string name = fmt::format("flowers:{}", flower.name);
    if (game.items.item_group_rating(name, "flower") > 0) flowers.push_back(std::move(name));
  }
  for (const NodeTypeDef* node : game.items.node_registry()) {
    const std::string& name = node->item.registered_name;
    if (node->item.group_ratings.rating("flower") > 0 && std::ranges::find(flowers, name) == flowers.end()) {
      flowers.push_back(name);
    }
  }
  return flowers;
}

/// Adds the names that the list lacks; blanks go in every time, since they set how rare the rest is.
void merge_names(std::vector<std::string>& list, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (name.empty() || std::ranges::find(list, name) == list.end()) list.push_back(name);
  }
}

}  // namespace

Bonemeal::Bonemeal(Game& game, DefaultMod& base, const Flowers& flowers)
    : game_(game),
      base_(base),
      default_patch_{.grass = {"default:grass", blank, blank}, .decorations = registered_flowers(game, flowers)} {
  add_crop({
      {"farming:wheat_", 8, "farming:seed_wheat"},
      {"farming_addons:carrot_", 4, "farming_addons:seed_carrot"},
      {"farming_addons:cocoa_", 3, "farming_addons:seed_cocoa"},
      {"farming_addons:corn_", 8, "farming_addons:seed_corn"},
      {"farming_addons:melon_", 8, "farming_addons:seed_melon"},
      {"farming_addons:potato_", 4, "farming_addons:seed_potato"},
      {"farming_addons:pumpkin_", 8, "farming_addons:seed_pumpkin"},
  });
  const std::vector<std::string> shrubs{"default:dry_shrub", blank, blank, blank};
  decos_ = {
      {"default:dirt_with_dry_grass", {"default:dry_grass", blank, blank}, default_patch_.decorations},
      {"default:sand", {}, shrubs},
      {"default:redsand", {}, shrubs},
  };

  const std::string title = game.tongulib.translator_for("bonemeal")("Bone Meal");
  game.items.amend_item("dye:white", [&](ItemTypeDef& dye) {
    dye.item_title = title;
    dye.handle_use = [this](Game&, ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
      return use_item(pile, user, aim);
    };
  });
}

void Bonemeal::add_crop(const std::vector<CropEntry>& crops) {
  for (const CropEntry& crop : crops) {
    const std::size_t row = crops_.size();
    crops_.push_back(crop);
    // Only the seed and the stage nodes count: a fruit block that shares the prefix is no crop.
    crop_stages_.try_emplace(crop.seed, CropStage{row, 0});
    for (int stage = 1; stage <= crop.stages; ++stage) {
      crop_stages_.try_emplace(fmt::format("{}{}", crop.stage_prefix, stage), CropStage{row, stage});
    }
  }
}

void Bonemeal::add_deco(const std::vector<DecoEntry>& decos) {
  for (const DecoEntry& deco : decos) {
    const auto row = std::ranges::find(decos_, deco.surface, &DecoEntry::surface);
    if (row == decos_.end()) {
      decos_.push_back(deco);
      continue;
    }
    merge_names(row->grass, deco.grass);
    merge_names(row->decorations, deco.decorations);
  }
}

void Bonemeal::set_deco(const std::vector<DecoEntry>& decos) {
  for (const DecoEntry& deco : decos) {
    const auto row = std::ranges::find(decos_, deco.surface, &DecoEntry::surface);
    if (row == decos_.end()) {
      decos_.push_back(deco);
    } else {
      *row = deco;
    }
  }
}

/// In a single-player game a creative player keeps the bone meal; on a server it is always used up.
PileResult Bonemeal::use_item(ItemPile& pile, PlayerHandle user, const AimTarget& aim) {
  const std::string& name = user.player_login_name();
  if (!aim.is_node() || game_.operations.position_protected(aim.aim_node_pos, name)) return pile;
  if (!on_use(aim, item_strength, std::nullopt, name)) return pile;

  if (!game_.operations.creative_for(name) || !game_.settings.single_player_game()) pile.pile_take();
  return pile;
}

}  // namespace terravox
