/*
 * Checks how mobs mate, give birth and grow up, and how a grazing mob swaps the node beneath it.
 * Mating and growth both run on hornytimer, which breed advances by one a call; some tests let the
 * world make those calls, others loop over breed to reach an exact count without waiting. A mob's
 * base look keeps the full size, while its current look and its object are halved as long as it is
 * a child.
 */
#include "mods/mobs/mobs/keeping/breeding.hpp"

#include "mods/mobs/mobs/moving/terrain/node_replacement.hpp"
#include "tests/mods/mobs/behaviour_fixture.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MobBreedingTest : public MobBehaviourTest {
 protected:
  using MobBehaviourTest::MobBehaviourTest;

  // Eight apples complete the feeding count, which leaves the pig tamed, owned by Ann and horny.
  // The standing order keeps a pair within reach of each other.
  Mob& add_fed_pig(NodePos cell) {
    Mob& pig = add_mob(world, pig_name, cell);
    pig.own.order = MobOrder::stand;
    ann.hold("default:apple 8");
    for (int apple = 0; apple < 8; ++apple) ann.right_click(pig.object());
    return pig;
  }

  // Skips the feeding, so the mob is in the mood but has no owner. The name matters, since it
  // decides which mobs count as kin.
  Mob& add_horny(const MobTypeDef& definition, NodePos cell, std::string_view name) {
    Mob& mob = add(definition, cell, name);
    mob.horny = true;
    return mob;
  }
};

TEST_F(MobBreedingTest, TwoFedPigsHaveAHalfSizeChildThatGrowsUp) {
  Mob& mother = add_fed_pig({2, 0, 1});
  add_fed_pig({2, 0, -1});
  // Mating makes the timer jump to 31, so passing 30 marks its moment. The birth must then come
  // between 4.8 and 5.2 s later.
  ASSERT_TRUE(world.run_until([&] { return mother.hornytimer > 30; }, 2s));
  world.run_for(4.8s);
  EXPECT_EQ(world.entities(pig_name).size(), 2U);
  world.run_for(0.4s);
  ASSERT_EQ(world.entities(pig_name).size(), 3U);

  Mob& child = *as_mob(world.entities(pig_name).back());
  const ObjectProperties& body = child.object().obj_properties();
  EXPECT_TRUE(child.child && child.tamed);
  EXPECT_EQ(child.owner(), "Ann");
  EXPECT_EQ(body.ent_hover_text, "Owned by Ann");
  EXPECT_EQ(body.ent_visual_scale, (Vec2{0.5, 0.5}));
  EXPECT_EQ(body.ent_textures, mother.base.textures);
  EXPECT_EQ(body.ent_collision_box, mother.base.collisionbox.scaled(0.5));
  EXPECT_EQ(child.look.collisionbox, body.ent_collision_box) << "it moves and collides in the box it shows";

  // After 1200 passes it is still a child, and only the next one ends its childhood.
  for (int pass = 0; pass < 1200; ++pass) breed(child);
  EXPECT_TRUE(child.child);
  breed(child);
  EXPECT_FALSE(child.child);
  EXPECT_EQ(child.object().obj_properties().ent_collision_box, mother.base.collisionbox);
  // The call that restores the full box also sends it upwards.
  EXPECT_EQ(child.object().obj_velocity().y, 4);
}

TEST_F(MobBreedingTest, AnyMobMadeAChildShowsAtHalfItsSizeAndGrowsUp) {
  Mob& pig = add_mob(world, pig_name, {2, 0, 1});
  make_child(pig);
  EXPECT_TRUE(pig.child);
  EXPECT_EQ(pig.object().obj_properties().ent_visual_scale,
            (Vec2{pig.base.visual_size.x / 2, pig.base.visual_size.y / 2}));
  EXPECT_EQ(pig.object().obj_properties().ent_collision_box, pig.base.collisionbox.scaled(0.5));
  EXPECT_EQ(pig.look.collisionbox, pig.base.collisionbox.scaled(0.5));
  // The bound is inclusive, which gives the 1201 passes that growing up takes.
  for (int pass = 0; pass <= 1200; ++pass) breed(pig);
  EXPECT_FALSE(pig.child);
  EXPECT_EQ(pig.object().obj_properties().ent_collision_box, pig.base.collisionbox);
  EXPECT_EQ(pig.look.collisionbox, pig.base.collisionbox);
}

TEST_F(MobBreedingTest, OnlyKinMateAndOnlyEarlyInTheMood) {
  Mob& white = add_horny(dummy_definition(), {2, 0, 0}, "sheep_white");
  // Nearer than the black sheep and equally willing, but a name that merely begins with the same
  // letters does not make it kin. If it did, the first pass would already mate the two.
  add_horny(dummy_definition(), {2, 0, 1}, "sheepdog");
  Mob& black = add_horny(dummy_definition(), {2, 0, 2}, "sheep_black");

  // A partner at 41 is past the time for mating and one at 40 is not. The first pass therefore
  // only counts white from 0 to 1, and the second moves both timers to 31.
  black.hornytimer = 41;
  breed(white);
  EXPECT_EQ(white.hornytimer, 1);
  black.hornytimer = 40;
  breed(white);
  EXPECT_EQ(white.hornytimer, 31);
  EXPECT_EQ(black.hornytimer, 31);

  // These 298 passes bring the timer from 31 to 329; the next one ends the mood and starts the
  // count over.
  for (int pass = 31; pass < 329; ++pass) breed(white);
  EXPECT_TRUE(white.horny);
  breed(white);
  EXPECT_FALSE(white.horny);
  EXPECT_EQ(white.hornytimer, 0);
}

TEST_F(MobBreedingTest, TheHookMayCancelTheBirthAndOutlivesThePartner) {
  std::vector<Mob*> partners;
  MobTypeDef layer = dummy_definition();
  layer.on_breed = [&](Mob&, Mob* partner) {
    partners.push_back(partner);
    return false;
  };
  Mob& hen = add_horny(layer, {2, 0, 0}, "fowl_hen");
  const ObjectHandle cock = add_horny(layer, {2, 0, 1}, "fowl_cock").object();
  breed(hen);
  // The partner vanishes between mating and birth, so the hook must receive null and not a pointer
  // to a mob that is gone.
  cock.obj_despawn();

  world.run_for(6s);
  EXPECT_THAT(partners, ElementsAre(nullptr));
  EXPECT_EQ(world.entities("creatures:fowl_hen").size(), 1U);
}

class LimitedBreedingTest : public MobBreedingTest {
 protected:
  // The two parents alone fill this limit.
  LimitedBreedingTest() : MobBreedingTest(false, {{"mob_active_limit", "2"}}) {}
};

TEST_F(LimitedBreedingTest, NoChildComesAtTheLimit) {
  add_fed_pig({2, 0, 1});
  add_fed_pig({2, 0, -1});
  // Longer than mating and the five seconds to the birth take together, so a missing child is not
  // merely late.
  world.run_for(8s);
  EXPECT_THAT(ann.chat(), Contains("Active Mob Limit Reached!  (2 / 2)"));
  EXPECT_EQ(world.entities(pig_name).size(), 2U);
}

using NodeReplacementTest = MobBehaviourTest;

TEST_F(NodeReplacementTest, AnAdultAtRestReplacesWhatItsHookAllows) {
  bool is_allowed = false;
  std::vector<std::string> offers;
  MobTypeDef grazer = dummy_definition();
  grazer.replace_rate = 1;
  // The offset of -1 aims at the node below the mob's cell, which is where the test puts the
  // grass.
  grazer.replace_what = {{{"group:soil"}, "default:sand", -1}};
  grazer.on_replace = [&](Mob&, NodePos, std::string_view old_node, std::string_view new_node) {
    offers.push_back(std::string(old_node) + " > " + std::string(new_node));
    return is_allowed;
  };
  const NodePos ground{3, -1, 0};
  world.put(ground, "default:dirt_with_grass");
  Mob& sheep = add(grazer, ground.above());

  // Neither a child nor a mob moving vertically may make an offer, so these two direct calls must
  // leave the list empty.
  sheep.child = true;
  replace(sheep, sheep.position());
  sheep.child = false;
  sheep.object().obj_set_velocity({0, 1, 0});
  replace(sheep, sheep.position());
  world.run_for(1.5s);
  EXPECT_THAT(offers, ElementsAre("default:dirt_with_grass > default:sand"));
  EXPECT_EQ(world.name_at(ground), "default:dirt_with_grass");

  // The hook holds this flag by reference and so answers differently from here on.
  is_allowed = true;
  world.run_for(3s);
  EXPECT_EQ(world.name_at(ground), "default:sand");
  // One refused and one accepted offer; the sand laid down is not offered again, however long the
  // mob stays on it.
  EXPECT_EQ(offers.size(), 2U);
}

}  // namespace
}  // namespace terravox
