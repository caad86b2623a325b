/*
 * Plays one player, Ann, in a simulated world and checks what worn armor does to her: ratings, HUD
 * bar, texture layers, wear, death and storage. A test puts pieces into her detached armor
 * inventory, which makes the armor mod recompute its state, then reads the result back through the
 * fixture's small accessors. Two extra pieces from a mod named "odd" cover group values that the
 * material sets lack. Tests that restart the world depend on it being kept on disk, and must join
 * Ann again before they look at her.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/load_order.hpp"
#include "mods/player/gearward/gearward.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string anns_armor = armor_inventory_name("ann");
// Indexed by slot number, so the order is part of the checks: slot 0 takes the helmet and slot 3
// the boots.
constexpr std::string_view piece_names[] = {"helmet", "chestplate", "leggings", "boots"};

void load_with_odd_pieces(ModLoader& mods) {
  // The regular mods go first because the callback below looks up the Armor module that they
  // provide.
  load_all_mods(mods);
  mods.load("odd", [&](Game&) {
    Armor& armor = *mods.find<Armor>();
    // The wings carry a texture name of their own and a jump bonus of 2. The charm adds 0
    // protection but has a heal value of 100 and loses 7 per hit, so its wear is easy to tell from
    // the usual 100.
    armor.register_armor(
        "odd:wings", {.item = {.group_ratings = {{"armor_torso", 1}, {"physics_jump", 2}}}, .texture = "feathers.png"});
    armor.register_armor("odd:charm",
                         {.item = {.group_ratings = {{"armor_head", 0}, {"armor_heal", 100}, {"armor_use", 7}}}});
  });
}

class ArmorTest : public testing::Test {
 protected:
  // Settings have to arrive through the constructor, since the world is built, and Ann joined,
  // before a test body or a derived constructor runs.
  explicit ArmorTest(NameMap<std::string> settings = {})
      : world({.mods = load_with_odd_pieces, .settings = std::move(settings), .multiplayer = true, .on_disk = true}) {}

  void wear_set(std::string_view material) {
    for (int slot = 0; slot < armor_slot_count; ++slot) {
      // A failed ASSERT here returns from this helper only; the calling test goes on. Putting a
      // piece into an occupied slot swaps it, so sets can be worn one after another.
      ASSERT_TRUE(ann.put(fmt::format("gearward:{}_{}", piece_names[slot], material), anns_armor, armor_list, slot));
    }
  }

  // Damage is a plain change of health, so a negative amount heals.
  void hurt(int damage) { ann.handle().obj_set_health(ann.handle().obj_health() - damage); }

  ArmorState armor() { return world.mod<Armor>().state_of(ann.handle()); }
  double fleshy() { return ann.handle().obj_armor_ratings().rating("fleshy"); }
  std::string layer() { return std::string(world.mod<PlayerApi>().player_armor(ann.handle())); }
  std::string worn(int slot) {
    return world.mod<Armor>().get_armor_inventory(ann.handle()).inv_slot(armor_list, slot).pile_to_text();
  }

  TestWorld world;
  TestPlayer& ann = world.join("ann");
};

TEST_F(ArmorTest, AFullSetProtectsATenthBetterThanItsPieces) {
  // The levels include the bonus for a full set: steel pieces add up to 55, and 55 * 1.1 = 60.5.
  // The bar matches the level divided by 5 and rounded down (60.5 gives 12), the rating the level
  // divided by 20 (60.5 gives 3).
  const struct {
    std::string_view material;
    double level;
    int rating;
    int bar;
    int heal;
  } sets[] = {{"leather", 38.5, 1, 7, 0},    {"steel", 60.5, 3, 12, 20},    {"gold", 82.5, 4, 16, 40},
              {"diamond", 104.5, 5, 20, 60}, {"emerald", 104.5, 5, 20, 60}, {"ruby", 82.5, 4, 16, 65},
              {"chain", 82.5, 4, 16, 40}};

  for (const auto& set : sets) {
    SCOPED_TRACE(set.material);
    wear_set(set.material);
    EXPECT_EQ(armor().level, set.level);
    EXPECT_EQ(armor().heal, set.heal);
    // Fleshy is not cut off at zero: diamond's 104.5 leaves -4.5.
    EXPECT_EQ(fleshy(), 100 - set.level);
    EXPECT_EQ(ann.handle().obj_armor_ratings().rating(armor_rating_level), set.rating);
    EXPECT_EQ(ann.hud("armor")->hud_number, set.bar);
  }
}

TEST_F(ArmorTest, SwappingInAnotherMaterialBreaksTheSet) {
  wear_set("steel");
  EXPECT_EQ(layer(),
            "blank.png^gearward_helmet_steel.png^gearward_leggings_steel.png^gearward_chestplate_steel.png^"
            "gearward_boots_steel.png");

  // The gold boots protect 5 more than the steel ones, so the plain sum goes from 55 to 60. The
  // tenth on top is lost, and the steel boots land in her main inventory.
  ASSERT_TRUE(ann.put("gearward:boots_gold", anns_armor, armor_list, 3));
  EXPECT_EQ(armor().level, 60);
  EXPECT_EQ(ann.count("gearward:boots_steel"), 1);
}

TEST_F(ArmorTest, SlotsTakeOnlyTheirOwnPiecesAndOnlyFromTheirOwner) {
  EXPECT_FALSE(ann.put("gearward:helmet_steel", anns_armor, armor_list, 3));
  EXPECT_FALSE(ann.put("default:pick_steel", anns_armor, armor_list, 0));
  ASSERT_TRUE(ann.put("gearward:helmet_steel", anns_armor, armor_list, 0));
  EXPECT_FALSE(ann.client().move_items({anns_armor, "armor", 0}, {anns_armor, "armor", 1}));

  TestPlayer& bob = world.join("bob");
  // Bob gets a form that lists Ann's armor, so his attempts are made with the list open. The boots
  // would fit the empty slot 3; what differs is who puts them there.
  bob.handle().show_form("peek", FormMarkup().form_list(loc_detached(anns_armor), armor_list, {0, 0, 4, 1}));
  EXPECT_FALSE(bob.take(anns_armor, armor_list, 0));
  EXPECT_FALSE(bob.put("gearward:boots_steel", anns_armor, armor_list, 3));
}

TEST_F(ArmorTest, APieceSetsTheMovementFactorsOutrightAndMayHaveItsOwnTexture) {
  // The speed of 2.5 does not survive the recomputation: the expected factors name only jump,
  // which is the normal 1 plus the wings' 2.
  ann.handle().player_set_movement_factors({.speed = 2.5});
  ASSERT_TRUE(ann.put("odd:wings", anns_armor, armor_list, 1));
  EXPECT_EQ(ann.handle().player_movement_factors(), (MovementFactors{.jump = 3}));
  EXPECT_EQ(layer(), "blank.png^feathers.png");
}

TEST_F(ArmorTest, HitsWearPiecesUntilTheyBreakButHealingDoesNot) {
  ASSERT_TRUE(ann.put("gearward:boots_leather 1 65400", anns_armor, armor_list, 3));
  // One hit adds 100 wear whatever its damage, and the healing adds none: 65400 becomes 65500.
  hurt(2);
  hurt(-1);
  EXPECT_EQ(worn(3), "gearward:boots_leather 1 65500");

  // Another 100 would make 65600, more than 16 bits hold, and the boots are gone. Health is 20 - 2
  // + 1 - 1 = 18.
  hurt(1);
  EXPECT_EQ(ann.handle().obj_health(), 18);
  EXPECT_EQ(worn(3), "");
  EXPECT_THAT(ann.chat(), Contains("Your Leather Boots got destroyed!"));
  EXPECT_EQ(fleshy(), 100);
}

TEST_F(ArmorTest, ACancelledHitStillWearsAllButRuby) {
  ASSERT_TRUE(ann.put("odd:charm", anns_armor, armor_list, 0));
  ASSERT_TRUE(ann.put("gearward:boots_ruby", anns_armor, armor_list, 3));
  // The hit would be deadly, yet health stays at 20. The charm still loses its 7 while the ruby
  // boots come through unworn.
  hurt(20);
  EXPECT_EQ(ann.handle().obj_health(), 20);
  EXPECT_EQ(worn(0), "odd:charm 1 7");
  EXPECT_EQ(worn(3), "gearward:boots_ruby");
}

TEST_F(ArmorTest, DeathDropsThePiecesForGood) {
  wear_set("leather");
  hurt(20);
  // The deadly hit wears the pieces before they drop, hence the 100 on each.
  EXPECT_THAT(world.dropped_items(),
              testing::IsSupersetOf({"gearward:boots_leather 1 100", "gearward:chestplate_leather 1 100",
                                     "gearward:helmet_leather 1 100", "gearward:leggings_leather 1 100"}));
  // The stored copy has to be emptied as well, or a later join could bring back pieces that
  // already lie on the ground.
  EXPECT_EQ(ann.handle().player_attr_read("gearward_inventory"), R"(return {"","","",""})");
  EXPECT_EQ(ann.hud("armor")->hud_number, 0);
  EXPECT_EQ(layer(), "blank.png");
}

TEST_F(ArmorTest, ACrashKeepsEachPieceInOnePlaceAndArmorWorksASecondAfterJoining) {
  wear_set("steel");
  ASSERT_TRUE(ann.take(anns_armor, armor_list, 1));
  // The six seconds let the world save the swap before the crash. Afterwards the chestplate must
  // be in main alone and the helmet in its slot alone.
  world.run_for(6s);
  world.crash_and_restart();

  world.join("ann");
  EXPECT_EQ(ann.count("gearward:chestplate_steel"), 1);
  EXPECT_EQ(ann.count("gearward:helmet_steel"), 0);
  EXPECT_EQ(worn(0), "gearward:helmet_steel");
  EXPECT_EQ(worn(1), "");
  // The pieces are back in their slots at once, but the level is computed about a second later.
  // Three steel pieces then give 35, with no bonus for a set.
  EXPECT_EQ(armor().level, 0);

  world.run_for(1.1s);
  EXPECT_EQ(armor().level, 35);
}

TEST_F(ArmorTest, APieceWhoseModIsGoneGoesBackToMain) {
  ASSERT_TRUE(ann.put("odd:wings", anns_armor, armor_list, 1));
  // This restart leaves out the "odd" mod, so the stored wings name an item that is no longer
  // registered.
  world.restart([](WorldOptions& options) { options.mods = load_all_mods; });
  world.join("ann");
  world.run_for(1.1s);
  EXPECT_EQ(worn(1), "");
  EXPECT_EQ(ann.count("odd:wings"), 1);
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST_F(ArmorTest, StoredListsAreReadLeniently) {
  const auto read = [&](std::string_view text) {
    std::vector<std::string> items;
    for (const ItemPile& pile : deserialize_inventory_list(world.game().items, text)) {
      items.push_back(pile.pile_to_text());
    }
    return items;
  };
  // Text that cannot be parsed yields four empty slots. In the second text the keys count from 1:
  // the non-string first value reads as empty, key 3 becomes index 2, and key 5 is past the last
  // slot and ignored.
  EXPECT_THAT(read("return {"), ElementsAre("", "", "", ""));
  EXPECT_THAT(read(R"(return {true,[3]="odd:wings",[5]="odd:charm"})"), ElementsAre("", "", "odd:wings", ""));
}

class PeacefulArmorTest : public ArmorTest {
 protected:
  PeacefulArmorTest() : ArmorTest({{"enable_damage", "false"}}) {}
};

// With damage disabled the texture layer is still drawn, but the ratings stay as they were and
// there is no armor bar.
TEST_F(PeacefulArmorTest, ArmorOnlyShows) {
  const ArmorRatings before = ann.handle().obj_armor_ratings();
  ASSERT_TRUE(ann.put("gearward:helmet_gold", anns_armor, armor_list, 0));
  EXPECT_EQ(layer(), "blank.png^gearward_helmet_gold.png");
  EXPECT_EQ(ann.handle().obj_armor_ratings(), before);
  EXPECT_EQ(ann.hud("armor"), nullptr);
}

}  // namespace
}  // namespace terravox
