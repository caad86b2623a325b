/*
 * Plays the life of a sheep through the clicks of a player, Ann: feeding tames it, dye recolours
 * it, shears take its wool and meals bring the wool back. The results are read from the mob's
 * fields, from its displayed textures, from Ann's hand and from the items lying on the ground. A
 * dyed sheep is a different entity under another name, so the tests let the world step and then
 * look the sheep up again.
 */
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char white_sheep[] = "mobs_animal:sheep_white";
constexpr char red_sheep[] = "mobs_animal:sheep_red";
constexpr char shorn_texture[] = "mobs_sheep.png^mobs_sheep_shaved.png";

class SheepTest : public CreatureTest {
 protected:
  Mob& add_anns_sheep(std::string_view name = white_sheep) {
    Mob& sheep = add(name, {2, 0, 0});
    give_to_owner(sheep, "Ann");
    return sheep;
  }

  // Calls the type's grazing hook directly, so the number of meals is exact and no sheep has to
  // find real grass.
  static void graze(Mob& sheep, int meals) {
    for (int meal = 0; meal < meals; ++meal)
      sheep.type.on_replace(sheep, {}, "default:dirt_with_grass", "default:dirt");
  }

  static std::vector<std::string> textures(const Mob& sheep) { return sheep.object().obj_properties().ent_textures; }
};

TEST_F(SheepTest, AFedSheepIsDyedAndShornByItsOwnerAndGrowsItsWoolBackOnGrass) {
  start({.multiplayer = true});
  Mob& wild = add(white_sheep, {2, 0, 0});
  ann().hold("farming:wheat 8");
  click(wild, 8);
  EXPECT_EQ(wild.owner(), "Ann");

  ann().hold("dye:red 2");
  click(wild);
  world().step();
  EXPECT_THAT(world().entities(white_sheep), IsEmpty());
  // The white entity is gone by now, so the red sheep needs its own reference; owner, taming and
  // hover text must have been carried over to it.
  Mob& sheep = the_only(red_sheep);
  EXPECT_EQ(sheep.owner(), "Ann");
  EXPECT_TRUE(sheep.tamed);
  EXPECT_EQ(sheep.object().obj_properties().ent_hover_text, "Owned by Ann");
  EXPECT_EQ(ann().wielded(), "dye:red");

  ann().hold("mobs:shears");
  click(sheep);
  EXPECT_EQ(ann().handle().player_wielded_pile().pile_wear(), 655);
  EXPECT_TRUE(sheep.gotten);
  EXPECT_THAT(textures(sheep), ElementsAre(shorn_texture));
  const std::vector<std::string> wool = world().dropped_items();
  ASSERT_EQ(wool.size(), 1U);
  EXPECT_THAT(wool, Each(StartsWith("wool:red")));
  // A shorn sheep yields nothing more, so the count of dropped items stays at one.
  click(sheep);
  EXPECT_EQ(world().dropped_items().size(), 1U);

  // Seven meals are one too few. The eighth restores the wool in the sheep's own colour and sets
  // the meal count back to 0.
  graze(sheep, 7);
  EXPECT_TRUE(sheep.gotten);
  graze(sheep, 1);
  EXPECT_FALSE(sheep.gotten);
  EXPECT_EQ(sheep.food, 0);
  EXPECT_THAT(textures(sheep), ElementsAre("mobs_sheep.png^mobs_sheep_red.png"));
  click(sheep);
  EXPECT_TRUE(sheep.gotten);
}

TEST_F(SheepTest, OnlyTheOwnerWorksAGrownWoollyTamedSheep) {
  start({.multiplayer = true});
  Mob& wild = add(white_sheep, {2, 0, 0});
  Mob& lamb = add_anns_sheep();
  lamb.child = true;
  Mob& shorn = add_anns_sheep();
  shorn.gotten = true;
  world().join("Bob");
  Mob& bobs = add(white_sheep, {2, 0, 1});
  give_to_owner(bobs, "Bob");

  // Each of the four sheep fails for one reason: no owner, still a child, already shorn, or owned
  // by Bob. The held item must come through all four clicks unspent.
  for (const std::string_view item : {"mobs:shears", "dye:red"}) {
    ann().hold(item);
    for (Mob* sheep : {&wild, &lamb, &shorn, &bobs}) click(*sheep);
    EXPECT_EQ(ann().wielded(), item);
  }
  world().step();
  EXPECT_THAT(world().entities(red_sheep), IsEmpty());
  EXPECT_THAT(world().dropped_items(), IsEmpty());
  EXPECT_FALSE(wild.gotten || lamb.gotten || bobs.gotten);
}

TEST_F(SheepTest, DyeingKeepsTheSheepsOwnNameAndSpendsNoDyeOfItsOwnColour) {
  start();
  Mob& sheep = add_anns_sheep();
  sheep.nametag = "Dolly";
  // The name is written straight into the field, so the visible tag has to be refreshed by hand.
  update_tag(sheep);
  show_health(sheep);
  ann().hold("dye:white");
  click(sheep);
  EXPECT_EQ(ann().wielded(), "dye:white");

  // In creative mode the single dye stays in the hand although the sheep does turn red.
  ann().grant("creative");
  ann().hold("dye:red");
  click(sheep);
  world().step();
  Mob& red = the_only(red_sheep);
  EXPECT_EQ(red.nametag, "Dolly");
  EXPECT_EQ(red.object().obj_name_tag().text, "Dolly");
  EXPECT_EQ(ann().wielded(), "dye:red");
}

TEST_F(SheepTest, AtTheMobLimitDyeingChangesNothing) {
  // The sheep itself already fills the limit of one, so no red sheep can take its place; the white
  // one must survive and the dye must stay.
  start({.settings = {{"mob_active_limit", "1"}}});
  Mob& sheep = add_anns_sheep();
  ann().hold("dye:red");
  click(sheep);
  world().step();
  EXPECT_TRUE(sheep.exists());
  EXPECT_THAT(world().entities(red_sheep), IsEmpty());
  EXPECT_EQ(ann().wielded(), "dye:red");
}

TEST_F(SheepTest, ANameTagClickGrowsNoWool) {
  start();
  Mob& sheep = add_anns_sheep();
  // The count is set high enough that a meal would bring the wool back, so the sheep staying shorn
  // shows that a name tag is not taken for food.
  sheep.food = 7;
  ann().hold("mobs:shears");
  click(sheep);
  ann().hold("mobs:nametag");
  click(sheep);
  EXPECT_TRUE(sheep.gotten);

  sheep.food = 5;
  ann().hold("farming:wheat 2");
  click(sheep);
  EXPECT_TRUE(sheep.gotten);
  click(sheep);
  EXPECT_FALSE(sheep.gotten);
}

TEST_F(SheepTest, EveryColourNameGivesTheOneSheepEgg) {
  start();
  const ItemRegistry& items = game().items;
  EXPECT_EQ(items.find_item(red_sheep), items.find_item(white_sheep));
  // Two missing names would also compare equal above, so this check gives that comparison its
  // meaning and guards the dereference below.
  ASSERT_NE(items.find_item(white_sheep), nullptr);
  EXPECT_EQ(items.find_item(white_sheep)->item_title, "Sheep Egg");
  EXPECT_NE(mobs().find_type("mobs_animal:sheep_yellow"), nullptr);
}

}  // namespace
}  // namespace terravox
