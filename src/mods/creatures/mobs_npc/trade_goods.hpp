#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_fields.hpp"
#include "support/random.hpp"
#include "support/records/saved_fields.hpp"

namespace terravox {

/// One row of a trade list. The row becomes an offer when a draw from 1 to 100 is greater than its `chance`.
struct TradeEntry {
  std::string_view goods;
  std::string_view price;
  int chance = 0;
};

/// The people who trade, with the first names of their traders and the goods that they deal in.
struct TraderRace {
  std::vector<std::string_view> names;
  std::vector<TradeEntry> items;
};

/// The one race of the game.
const TraderRace& human_traders();

/// Goods for a price, both item texts such as "farming:bread 8".
struct TradeOffer {
  std::string goods;
  std::string price;

  friend bool operator==(const TradeOffer&, const TradeOffer&) = default;
};

/// Offers are drawn again for a trader whose goods are older than this.
inline constexpr int trade_rules_version = 4;
inline constexpr int most_offers = 6;

/// What a trader keeps for good: its goods, its first name, and the id that its form's buttons carry.
struct TraderState {
  /// Each a pair of goods and price. Unset until it has drawn goods; it may draw none.
  std::optional<std::vector<std::vector<std::string>>> trades;
  std::optional<int> version;
  std::string id;
  std::string game_name;

  static void saved_fields(auto field) {
    field("trades", &TraderState::trades);
    field("version", &TraderState::version);
    field("id", &TraderState::id);
    field("game_name", &TraderState::game_name);
  }

  bool needs_goods() const { return !trades || !version || *version < trade_rules_version; }
  /// The offer shown at that place, counting from 1. A stored entry that is no pair of texts offers nothing.
  std::optional<TradeOffer> offer(int index) const;
  /// How many places the form shows.
  int offer_count() const;
};

/// Draws up to six distinct rows of the race, each of which may be lost to its chance, and no other takes its place.
void draw_goods(TraderState& trader, const TraderRace& race, SeededRandom& random);

/// Which offer a submission of the trade form buys, and from which trader.
struct TradePress {
  int offer = 0;
  std::string_view trader_id;
};

/// The one submitted field whose name has three parts, kind, offer and trader id, parted by "#". Its offer must be a
/// whole number from 1 to the most offers that a trader has.
std::optional<TradePress> read_trade_press(const FormFields& fields);

}  // namespace terravox
