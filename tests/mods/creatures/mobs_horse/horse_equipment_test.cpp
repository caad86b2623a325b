/*
 * Checks the horse's wearable items: their recipes, their stack sizes and the tables that hold
 * their speed and protection values. The table lookups need no running game, so that test does
 * without start.
 */
#include "mods/creatures/mobs_horse/horse_equipment.hpp"

#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

class HorseEquipmentTest : public CreatureTest {};

TEST_F(HorseEquipmentTest, SaddleHorseshoesAndArmourAreCraftedFromTheirMaterials) {
  start();
  const std::string_view l = "mobs:leather";
  const std::string_view s = "default:steel_ingot";
  // The nine cells are read row by row: leather all round, with steel in the middle and in the
  // cell below it.
  EXPECT_EQ(ann().craft({l, l, l, l, s, l, l, s, l}), "mobs:saddle");
  EXPECT_EQ(ann().craft({"", s, "", s, "", s, s, "", s}), "mobs_horse:horseshoe_steel");
  const std::string_view e = "default:emerald";
  EXPECT_EQ(ann().craft({"", e, "", e, "", e, e, "", e}), "mobs_horse:horseshoe_emerald");
  const std::string_view d = "default:diamond";
  EXPECT_EQ(ann().craft({d, "", d, d, d, "", d, "", d}), "mobs_horse:armor_diamond");
  const std::string_view f = "fire:basic_flame";
  EXPECT_EQ(ann().craft({f, "", f, f, f, "", f, "", f}), "mobs_horse:armor_chain");
}

TEST_F(HorseEquipmentTest, HorseshoesAndArmourStackToOneAndTheSaddleLikeACraftItem) {
  start();
  EXPECT_EQ(game().items.find_item("mobs_horse:horseshoe_gold")->max_pile_size, 1);
  EXPECT_EQ(game().items.find_item("mobs_horse:armor_ruby")->max_pile_size, 1);
  EXPECT_EQ(game().items.find_item("mobs:saddle")->max_pile_size, default_max_pile_size);
}

TEST_F(HorseEquipmentTest, OnlyTheTablesItemsAreFoundAndBareHoovesHaveTheEmptyName) {
  // An empty name is a valid entry, the bare hooves, and is told apart from an unknown name, which
  // gives null. Armour has no such entry, so an empty name finds nothing there.
  EXPECT_EQ(find_horseshoes(""), &bare_hooves);
  EXPECT_EQ(find_horseshoes("mobs_horse:horseshoe_ruby")->max_speed_forward, 9);
  EXPECT_EQ(find_horseshoes("mobs_horse:armor_ruby"), nullptr);
  EXPECT_EQ(find_horse_armor("mobs_horse:armor_emerald")->level, 20);
  EXPECT_EQ(find_horse_armor(""), nullptr);
}

}  // namespace
}  // namespace terravox
