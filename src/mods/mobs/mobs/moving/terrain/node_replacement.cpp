/*
 * Draws one of the mob type's replacement rules and writes its new node, provided that the node at
 * the rule's offset matches and the callback, if there is one, agrees. Before that, the mob has to
 * be an adult without vertical speed and win a one-in-`replace_rate` draw.
 */
#include "mods/mobs/mobs/moving/terrain/node_replacement.hpp"

#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

bool feels_like_replacing(const Mob& mob) {
  if (!mob.type.replace_rate || mob.type.replace_what.empty() || mob.child || !mob.exists()) return false;
  return mob.object().obj_velocity().y == 0 && mob.game.random.one_in(*mob.type.replace_rate);
}

/// A rule that names one node reports it by that name, which may be an alias.
std::string_view reported_name(const ReplaceRule& rule, Node found) {
  const bool names_one_node = rule.what.size() == 1 && !rule.what.front().starts_with("group:");
  return names_one_node ? rule.what.front() : found.name();
}

}  // namespace

void replace(Mob& mob, Vec3 position) {
  if (!feels_like_replacing(mob)) return;

  const MobType& type = mob.type;
  // The rule is drawn before the node is compared, so with three rules of which one fits, a try
  // finds its node once in three. The same index is used for `replaced_nodes`, which must keep the
  // order of `replace_what`.
  const int choice = mob.game.random.random_int_between(0, static_cast<int>(type.replace_what.size()) - 1);
  const ReplaceRule& rule = type.replace_what[choice];
  const NodePos pos = nearest_node(position.raised(rule.offset));
  const Node found = mob.game.map.read_node(pos);
  if (!type.replaced_nodes[choice].matches(found)) return;
  if (type.on_replace && !type.on_replace(mob, pos, reported_name(rule, found), rule.with)) return;

  if (!rule.with.empty()) mob.game.map.write_node(pos, rule.with);
}

}  // namespace terravox
