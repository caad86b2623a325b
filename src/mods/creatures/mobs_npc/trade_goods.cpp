/*
 * Decides what a trader sells and reads which offer a player has pressed. draw_goods picks
 * distinct rows of the race, puts each through its chance and stores the survivors in the
 * TraderState together with the rules version. offer and offer_count read that stored list,
 * counting places from 1 and stopping at most_offers, and read_trade_press holds a pressed button
 * to the same upper bound. Until goods have been drawn, offer returns nothing.
 */
#include "mods/creatures/mobs_npc/trade_goods.hpp"

#include <algorithm>

#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr int chance_draw_top = 100;

/// The rows that a trader takes, in the order drawn: all of them when there are no more than it takes.
std::vector<int> pick_rows(int row_count, int wanted, SeededRandom& random) {
  std::vector<int> rows;
  for (int pick = 0; pick < wanted; ++pick) {
    // With as many rows as are wanted, the rows go out in list order and no random number is used.
    if (row_count == wanted) {
      rows.push_back(pick);
      continue;
    }
    int row = 0;
    // Draws again until the row is a new one. This ends only because wanted is below row_count
    // here; a larger wanted would use up the rows and loop forever, so the caller caps it with
    // std::min.
    do {
      row = random.random_int_between(0, row_count - 1);
    } while (std::ranges::find(rows, row) != rows.end());
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

const TraderRace& human_traders() {
  // Built on the first call and shared from then on, so callers may keep the reference. The
  // entries are views of string literals, which last as long as the program.
  static const TraderRace race{
      .names = {"Bill", "Clark", "Donald", "Duncan", "Dylan", "Ethan", "Gower", "James", "Lenny", "Ralph", "Rodman",
                "Scott", "Tom", "Winslow"},
      .items =
          {
              {"mobs:nametag 1", "default:emerald 1", 10},
              {"farming:bread 8", "default:emerald 2", 5},
              {"default:clay 8", "default:emerald 1", 10},
              {"default:brick 8", "default:emerald 2", 15},
              {"carts:cart 1", "default:gold_ingot 2", 16},
              {"boats:boat 1", "default:gold_ingot 1", 15},
              {"default:diamond 1", "default:emerald 2", 30},
              {"farming:wheat 8", "default:emerald 2", 17},
              {"default:tree 16", "default:gold_ingot 2", 15},
              {"pep:speedplus 1", "default:gold_ingot 2", 20},
              {"pep:jumpplus 1", "default:gold_ingot 2", 20},
              {"default:birch_sapling 3", "default:gold_ingot 2", 20},
              {"default:stone 16", "default:emerald 1", 17},
              {"watch:0 1", "default:emerald 1", 7},
              {"mobs_water:fish_small 1", "default:emerald 2", 20},
              {"default:sword_gold 1", "default:emerald 1", 17},
              {"bucket:bucket_lava 1", "default:emerald 1", 15},
              {"default:quartz_crystal 8", "default:emerald 1", 17},
              {"farming:hoe_ruby 1", "default:emerald 1", 17},
              {"default:cactus 4", "default:emerald 2", 35},
              {"default:sugarcane 4", "default:emerald 2", 35},
              {"default:ruby 1", "default:emerald 4", 20},
              {"default:ruby 2", "default:emerald 7", 20},
              {"default:ruby 1", "default:diamond 5", 30},
              {"default:ruby 2", "default:diamond 9", 30},
              {"default:obsidian 32", "default:emerald 1", 30},
              {"default:emerald 1", "default:obsidian 64", 45},
              {"farming_addons:carrot_golden 2", "default:diamond 1", 25},
              {"farming_addons:seed_melon 1", "default:diamond 1", 25},
              {"farming_addons:seed_pumpkin 1", "default:diamond 1", 25},
              {"farming_plants:seed_melon 1", "default:diamond 1", 25},
              {"farming_addons:potato 1", "default:gold_ingot 2", 20},
              {"gearward:helmet_chain 1", "default:goldblock 4", 40},
              {"gearward:chestplate_chain 1", "default:ruby 4", 40},
              {"gearward:leggings_chain 1", "default:emerald 4", 40},
              {"gearward:boots_chain 1", "default:diamond 4", 40},
          },
  };
  return race;
}

std::optional<TradeOffer> TraderState::offer(int index) const {
  // Tests trades first, since the list may be unset. With four stored entries, places 1 to 4 pass
  // and 0 or 5 give nothing; place 1 reads entry 0.
  if (!trades || index < 1 || index > offer_count()) return std::nullopt;
  const std::vector<std::string>& pair = (*trades)[index - 1];
  if (pair.size() != 2) return std::nullopt;
  return TradeOffer{pair[0], pair[1]};
}

int TraderState::offer_count() const {
  // Caps a stored list at most_offers: one of nine entries still counts as 6, and offer refuses
  // place 7.
  return trades ? std::min(static_cast<int>(trades->size()), most_offers) : 0;
}

void draw_goods(TraderState& trader, const TraderRace& race, SeededRandom& random) {
  const int row_count = static_cast<int>(race.items.size());
  std::vector<std::vector<std::string>> offers;
  // For the human race, six of its 36 rows are picked before the first chance is drawn.
  for (const int row : pick_rows(row_count, std::min(most_offers, row_count), random)) {
    const TradeEntry& entry = race.items[row];
    // A higher chance makes an offer rarer: at 10 the draws 11 to 100 keep the row, 90 in 100, and
    // at 45 only 55 in 100 do.
    if (random.random_int_between(1, chance_draw_top) > entry.chance) {
      offers.push_back({std::string(entry.goods), std::string(entry.price)});
    }
  }
  // Set even when no row survived. An empty list differs from an unset one, so together with the
  // version needs_goods turns false and the trader is not stocked again on the next click.
  trader.trades = std::move(offers);
  trader.version = trade_rules_version;
}

std::optional<TradePress> read_trade_press(const FormFields& fields) {
  std::optional<TradePress> press;
  for (const auto& [name, value] : fields.values) {
    const std::vector<std::string_view> parts = split_text(name, '#', EmptyFields::keep);
    if (parts.size() != 3) continue;
    // A second field with three parts makes the purchase ambiguous, so neither counts. Names with
    // any other number of parts are passed over.
    if (press) return std::nullopt;
    const std::optional<int> offer = parse_integer(parts[1]);
    if (!offer || *offer < 1 || *offer > most_offers) return std::nullopt;
    // The id is a view into the field's name, not a copy, so the press must not outlive the
    // fields. A name such as "x#2#abc" gives offer 2 and id "abc"; the first part is not looked
    // at.
    press = TradePress{*offer, parts[2]};
  }
  return press;
}

}  // namespace terravox
