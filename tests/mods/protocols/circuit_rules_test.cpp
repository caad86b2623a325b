/*
 * Checks the rule sets that link circuit nodes and the role getters that read them from a node.
 * The first group covers plain offsets: how sets extend each other, turn with the node's second
 * byte and are searched by group. The second builds loose nodes with a receptor, effector or
 * conductor and asks for their rules and on or off states. Conductors of several parts tie the two
 * together, as the group of a rule picks the bit that is switched.
 */
#include "mods/protocols/circuit_rules.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mods/protocols/circuit_roles.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

// Strips the names, so that tests can compare positions alone.
std::vector<NodePos> offsets(const FlatRules& rules) {
  std::vector<NodePos> all;
  for (const CircuitRule& rule : rules) all.push_back(rule.offset);
  return all;
}

/// A node of a type that is not in any registry, for the role getters alone.
class LooseNode {
 public:
  // The type points into this object's own definition, so a copy would still point at the
  // original. Keep each instance in place and alive for as long as its nodes are used.
  explicit LooseNode(CircuitSpec spec, std::string name = "test:node") {
    definition_.item.extensions.set(std::move(spec));
    type_.name = std::move(name);
    type_.node = &definition_;
    type_.item = &definition_.item;
  }
  Node node(int param2 = 0) const { return {&type_, 0, static_cast<std::uint8_t>(param2)}; }

 private:
  NodeTypeDef definition_;
  ItemType type_;
};

TEST(CircuitRulesTest, SetsBuildOnEachOtherInTheirOrder) {
  EXPECT_THAT(floor_rules(), SizeIs(13));
  // Each set puts one entry of its own in front of the set it extends: 13 for the floor, 14 for
  // the pressure plate.
  EXPECT_EQ(floor_rules()[0].offset, (NodePos{0, -1, 0}));
  EXPECT_EQ(floor_rules()[1].offset, default_rules()[0].offset);
  EXPECT_THAT(pplate_rules(), SizeIs(14));
  EXPECT_EQ(pplate_rules()[0].offset, (NodePos{0, -2, 0}));
  EXPECT_EQ(pplate_rules()[1].offset, (NodePos{0, -1, 0}));
}

TEST(CircuitRulesTest, RotationsKeepNamesAndInversionDropsThem) {
  // Three different coordinates show which axes trade places and which sign flips. Right turns (x,
  // y, z) into (-z, y, x), and left undoes it; down and up are a pair in the same way.
  const FlatRules named{{{1, 2, 3}, "a"}};
  const CircuitRule right = rotate_rules_right(named)[0];
  EXPECT_EQ(right.offset, (NodePos{-3, 2, 1}));
  EXPECT_EQ(right.name, "a");
  EXPECT_EQ(rotate_rules_left(named)[0].offset, (NodePos{3, 2, -1}));
  EXPECT_EQ(rotate_rules_down(named)[0].offset, (NodePos{-2, 1, 3}));
  EXPECT_EQ(rotate_rules_up(named)[0].offset, (NodePos{2, -1, 3}));

  const CircuitRule inverted = invert_rule(named[0]);
  EXPECT_EQ(inverted.offset, (NodePos{-1, -2, -3}));
  EXPECT_EQ(inverted.name, "");
}

TEST(CircuitRulesTest, DirectionalSetsFollowTheSecondByte) {
  // The spec is empty, since these sets depend on the second byte alone.
  const LooseNode device({});
  EXPECT_EQ(wallmounted_rules(device.node(3))[0].offset, (NodePos{-1, 0, 0}));
  EXPECT_EQ(wallmounted_rules(device.node(1)), floor_rules());
  // Wall mounting ends at 5, so 6 gives no rules; likewise 24 below is one past the last facing,
  // 23.
  EXPECT_THAT(wallmounted_rules(device.node(6)), IsEmpty());

  EXPECT_THAT(offsets(buttonlike_rules_of(device.node(0))),
              ElementsAre(NodePos{0, 0, 1}, NodePos{0, 1, 1}, NodePos{0, -1, 1}, NodePos{-1, -1, 1}, NodePos{1, -1, 1},
                          NodePos{0, 0, 2}));
  EXPECT_EQ(buttonlike_rules_of(device.node(1)), buttonlike_rules());
  EXPECT_EQ(buttonlike_rules_of(device.node(3))[0].offset, (NodePos{-1, 0, 0}));
  EXPECT_THAT(buttonlike_rules_of(device.node(24)), IsEmpty());
}

TEST(CircuitRulesTest, GroupsAreFoundByTheirFirstEqualEntry) {
  // The third rule has a name, but the lookup below goes without one and must still find it:
  // offsets alone decide.
  const CircuitRule a{{1, 0, 0}}, b{{0, 0, 1}}, c{{-1, 0, 0}, "named"};
  const Metarules groups{{a, b}, {c}};
  EXPECT_THAT(offsets(flatten_rules(groups)), ElementsAre(a.offset, b.offset, c.offset));
  EXPECT_THAT(flatten_rules(FlatRules{}), IsEmpty());
  // Groups count from 1, so the second gives 2. A rule in no group gives no number, and an empty
  // list from rule2meta.
  EXPECT_EQ(rule2bit(CircuitRule{{-1, 0, 0}}, groups), 2);
  EXPECT_EQ(rule2bit(CircuitRule{{0, 1, 0}}, groups), std::nullopt);
  EXPECT_THAT(rule2meta(CircuitRule{{0, 1, 0}}, groups), IsEmpty());
}

TEST(CircuitRulesTest, BitsCountFromTheLowest) {
  // Bit 1 is the lowest, not bit 0. Setting a bit that is already set changes nothing.
  EXPECT_TRUE(get_bit(1, 1));
  EXPECT_FALSE(get_bit(1, 2));
  EXPECT_FALSE(get_bit(1, 3));
  EXPECT_EQ(set_bit(0b10, 1, true), 0b11U);
  EXPECT_EQ(set_bit(0b11, 2, false), 0b1U);
  EXPECT_EQ(set_bit(0b10, 2, true), 0b10U);
  EXPECT_THAT(
      [] {
        // A node's number is its place in its own list of states, so a list that lacks the node is
        // a mistake in the mod and throws.
        state_number("w_3", {"w_0", "w_1"});
      },
      ThrowsMessage<ModError>(HasSubstr("w_3 doesn't mention itself in")));
}

TEST(CircuitRolesTest, RolesGiveTheirRulesOrTheDefault) {
  const LooseNode lamp({.effector = Effector{}});
  // Comparing addresses shows that the shared default set is handed out, not a copy, both for a
  // role without rules and for a role the node lacks.
  EXPECT_EQ(effector_get_rules(lamp.node()).flat(), &default_rules());
  EXPECT_EQ(receptor_get_rules(lamp.node()).flat(), &default_rules());
  // An effector without a state counts as neither on nor off.
  EXPECT_FALSE(is_effector_on(lamp.node()) || is_effector_off(lamp.node()));
  EXPECT_FALSE(get_any_outputrules(lamp.node()));

  // Rules may also be a function of the node. This one puts the second byte into x, so a node with
  // 5 yields (5, 0, 0).
  const RulesOfNode facing = [](Node node) { return RuleList(FlatRules{{{node.param2, 0, 0}}}); };
  const LooseNode button({.receptor = Receptor{.state = PowerState::on, .rules = facing}});
  EXPECT_EQ(receptor_get_rules(button.node(5)).flat()->at(0).offset, (NodePos{5, 0, 0}));
  EXPECT_TRUE(is_receptor_on(button.node()));

  const LooseNode plain({});
  EXPECT_THAT(get_any_rules(plain.node()), IsEmpty());
  EXPECT_FALSE(get_any_inputrules(plain.node()));
}

TEST(CircuitRolesTest, ConductorsOfSeveralPartsSwitchTheBitOfTheLinkedGroup) {
  const CircuitRule east{{1, 0, 0}}, west{{-1, 0, 0}};
  // The place in states is a binary number with one bit per group: east is bit 1, west is bit 2.
  // The node t:w_10 has index 2, so west is on and east is off.
  const Conductor parts{.states = {"t:w_0", "t:w_1", "t:w_10", "t:w_11"}, .rules = Metarules{{east}, {west}}};
  const LooseNode half({.conductor = parts}, "t:w_10");
  // Without a link, one lit part is enough to count as on.
  EXPECT_TRUE(is_conductor_on(half.node()));
  EXPECT_TRUE(is_conductor_on(half.node(), &west));
  EXPECT_TRUE(is_conductor_off(half.node(), &east));
  // Setting east's bit turns 2 into 3, t:w_11. Clearing west's bit turns 2 into 0, t:w_0.
  EXPECT_EQ(get_conductor_on(half.node(), &east), "t:w_11");
  EXPECT_EQ(get_conductor_off(half.node(), &west), "t:w_0");

  const LooseNode wire({.conductor = Conductor{.state = PowerState::off, .onstate = "t:wire_on"}});
  EXPECT_EQ(get_conductor_on(wire.node()), "t:wire_on");
  // This wire names no off state, so there is nothing to switch to.
  EXPECT_EQ(get_conductor_off(wire.node()), std::nullopt);
}

}  // namespace
}  // namespace terravox
