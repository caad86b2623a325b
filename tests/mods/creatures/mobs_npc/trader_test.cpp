#include <set>

#include <fmt/format.h>

#include "mods/creatures/mobs_npc/trade_form.hpp"
#include "mods/creatures/mobs_npc/trade_goods.hpp"
#include "platform/forms/parsed_form.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char trader_name[] = "mobs_npc:trader";

using Offers = std::vector<std::vector<std::string>>;

class TraderTest : public CreatureTest {
 protected:
  /// A trader that has been used, with those goods.
  Mob& trader_with(Offers offers, NodePos cell = {3, 0, 0}) {
    Mob& trader = add(trader_name, cell);
    trader.object().obj_strike({.puncher = trader.object()});
    state(trader).trades = std::move(offers);
    return trader;
  }

  static TraderState& state(Mob& trader) { return trader.extension<TraderState>(); }

  void press(std::string_view kind, int offer, Mob& trader) {
    ann().press(fmt::format("{}#{}#{}", kind, offer, trader.extension<TraderState>().id));
  }

  const Offers four_offers{{"default:apple 1", "default:emerald 1"},
                           {"farming:bread 8", "default:emerald 2"},
                           {"default:tree 16", "default:gold_ingot 2"},
                           {"watch:0 1", "default:emerald 1"}};
};

TEST_F(TraderTest, ATraderGreetsSellsItsOffersAndKeepsThemThroughARestart) {
  start({.on_disk = true});
  ann().hold("mobs_npc:trader");
  ann().place("mobs_npc:trader", {3, 0, 0});
  Mob& trader = the_only(trader_name);
  EXPECT_EQ(trader.object().obj_properties().ent_name_tag, "Trader");
  EXPECT_EQ(trader.object().obj_properties().ent_name_tag_color, (Color{255, 255, 255}));

  click(trader);
  const std::string name = state(trader).game_name;
  EXPECT_THAT(human_traders().names, testing::Contains(name));
  EXPECT_THAT(ann().chat(), ElementsAre(fmt::format("<[NPC] Trader {}> Hello Ann, have a look at my wares.", name)));
  EXPECT_EQ(trader.object().obj_properties().ent_name_tag, "Trader " + name);
  EXPECT_EQ(trader.object().obj_properties().ent_name_tag_color, (Color{0, 255, 0}));
  EXPECT_EQ(state(trader).version, 4);
  EXPECT_LE(state(trader).offer_count(), 6);
  EXPECT_THAT(ann().form().labels, testing::Contains(fmt::format("Trader {}'s stock", name)));

  state(trader).trades = four_offers;
  ann().give("default:emerald 3");
  press("prices", 2, trader);
  EXPECT_EQ(ann().count("farming:bread"), 8);
  EXPECT_EQ(ann().count("default:emerald"), 1);
  press("goods", 2, trader);
  EXPECT_EQ(ann().count("farming:bread"), 8);
  EXPECT_EQ(ann().count("default:emerald"), 1);
  press("goods", 1, trader);
  EXPECT_EQ(ann().count("default:apple"), 1);

  const TraderState before = state(trader);
  world().restart();
  world().join("Ann");
  world().step();
  const TraderState& after = state(the_only(trader_name));
  EXPECT_EQ(after.trades, before.trades);
  EXPECT_EQ(after.id, before.id);
  EXPECT_EQ(after.game_name, before.game_name);
}

TEST_F(TraderTest, AMobsPunchNamesTheTraderAndDrawsItsGoodsWithoutAFormOrHarm) {
  start();
  Mob& trader = add(trader_name, {3, 0, 0});
  const int health = trader.health;
  const DigCapabilities sword{.cap_damage_groups = {{"fleshy", 9}}};
  for (const ObjectHandle puncher : {trader.object(), ObjectHandle(ann().handle())}) {
    trader.object().obj_strike({.puncher = puncher, .capabilities = &sword});
  }
  EXPECT_EQ(trader.health, health);
  EXPECT_FALSE(state(trader).id.empty());
  EXPECT_TRUE(state(trader).trades);
  EXPECT_EQ(ann().chat().size(), 1U);
}

TEST_F(TraderTest, GoodsAreDrawnAgainOnlyUnderEarlierRules) {
  start();
  Mob& trader = trader_with({});
  click(trader);
  EXPECT_THAT(*state(trader).trades, IsEmpty());
  EXPECT_THAT(ann().form().buttons, ElementsAre(testing::Field(&ParsedForm::Button::name, "exit")));

  state(trader).version = 3;
  click(trader);
  EXPECT_EQ(state(trader).version, 4);
  state(trader).trades.reset();
  state(trader).version = 4;
  click(trader);
  EXPECT_TRUE(state(trader).trades);
}

TEST_F(TraderTest, DrawingTakesSixDistinctRowsOfWhichSomeAreLostAndTakesAllOfAShortList) {
  start();
  for (int draw = 0; draw < 50; ++draw) {
    TraderState trader;
    draw_goods(trader, human_traders(), game().random);
    ASSERT_LE(trader.trades->size(), 6U);
    std::set<std::vector<std::string>> distinct(trader.trades->begin(), trader.trades->end());
    EXPECT_EQ(distinct.size(), trader.trades->size());
  }
  const TraderRace sure_pair{{"Tom"}, {{"a:a 1", "b:b 1", 0}, {"c:c 1", "d:d 1", 100}}};
  TraderState trader;
  draw_goods(trader, sure_pair, game().random);
  EXPECT_THAT(*trader.trades, ElementsAre(ElementsAre("a:a 1", "b:b 1")));
}

TEST_F(TraderTest, TheFormPlacesOffersThreeToAColumnWithTooltips) {
  start();
  Mob& trader = trader_with(four_offers);
  click(trader);
  const ParsedForm form = ann().form();
  const std::string id = state(trader).id;
  EXPECT_THAT(form.labels, testing::Contains(testing::EndsWith("'s stock")));
  const auto place_of = [&](std::string_view item) {
    const auto found = std::ranges::find(form.item_images, item, &ParsedForm::ItemImage::item);
    return found == form.item_images.end() ? Vec2{-1, -1} : found->place;
  };
  EXPECT_EQ(place_of("watch:0 1"), (Vec2{7, 0.8}));
  EXPECT_EQ(place_of("default:tree 16"), (Vec2{3, 2.8}));
  EXPECT_EQ(form.find_button("goods#4#" + id)->tooltip, trade_tooltip(game(), "watch:0 1"));
  EXPECT_EQ(trade_tooltip(game(), "default:tree 16"), "Apple Tree 16");
  EXPECT_EQ(trade_tooltip(game(), "watch:0 1").back(), ' ');
  EXPECT_EQ(trade_tooltip(game(), "nobody:thing 2"), " 2");
}

TEST_F(TraderTest, APressBuysNothingWithoutTheWholePriceOrFromAnotherOrAGoneTrader) {
  start();
  Mob& first = trader_with(four_offers);
  Mob& second = trader_with(four_offers, {-3, 0, 0});
  ann().give("default:emerald");
  click(first);
  press("prices", 2, first);
  EXPECT_EQ(ann().count("default:emerald"), 1);

  ann().give("default:emerald 9");
  click(second);
  press("prices", 2, first);
  EXPECT_EQ(ann().count("farming:bread"), 0);

  second.object().obj_despawn();
  press("prices", 2, second);
  EXPECT_EQ(ann().count("farming:bread"), 0);
}

TEST_F(TraderTest, GoodsThatFindNoRoomFallInFrontOfThePlayer) {
  start();
  Mob& trader = trader_with(four_offers);
  for (int slot = 0; slot < ann().inventory().inv_list_size("main"); ++slot) {
    ann().inventory().inv_set_slot("main", slot, world().pile("default:dirt 99"));
  }
  ann().inventory().inv_set_slot("main", 0, world().pile("default:emerald 3"));
  click(trader);
  press("prices", 2, trader);
  EXPECT_EQ(ann().count("default:emerald"), 1);
  EXPECT_THAT(world().dropped_items(), ElementsAre("farming:bread 8"));
}

TEST(TradePressTest, OnlyTheOneFieldOfThreePartsWithAWholeOfferCounts) {
  struct Case {
    std::vector<std::string> names;
    std::optional<int> offer;
  };
  const Case cases[] = {
      {{"prices#2#5mobs_npc:trader9", "quit"}, 2},
      {{"goods#6#x"}, 6},
      {{"goods#7#x"}, std::nullopt},
      {{"goods#0#x"}, std::nullopt},
      {{"goods#1.5#x"}, std::nullopt},
      {{"goods#two#x"}, std::nullopt},
      {{"goods#2"}, std::nullopt},
      {{"goods#2#x#y"}, std::nullopt},
      {{"goods#2#x", "prices#3#x"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& test : cases) {
    FormFields fields;
    for (const std::string& name : test.names) fields.values[name] = "";
    const std::optional<TradePress> press = read_trade_press(fields);
    EXPECT_EQ(press ? std::optional(press->offer) : std::nullopt, test.offer) << testing::PrintToString(test.names);
  }
}

}  // namespace
}  // namespace terravox
