#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/stage.hpp"
#include "platform/items/piles/metadata.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// What the acting player sees of the things an action may change: the aimed nodes, the entities in the world, what
/// the aimed one shows of itself and how it moves, the wielded pile, what "main" holds, health, the open form, what the
/// player sits on, where he is and whether he may walk. One taken before an action and one after tell what came of it.
struct Glance {
  struct AimedNode {
    NodePos pos;
    std::string name;
    /// A click may change only this, such as the pitch of a note or the way a node faces.
    int param2 = 0;
    /// Those that clients see, which a form of the node may rewrite, as it does a sign's text.
    Metadata fields;
  };
  std::vector<AimedNode> nodes;
  /// In the order of their creation.
  std::vector<ObjectHandle> entities;
  std::string wielded;
  NameMap<int> carried;
  int health = 0;
  std::optional<OpenForm> form;
  /// Such as "#5 mobs_horse:horse_brown", named as it was then, since a mount may be gone afterwards; empty when
  /// the player is attached to nothing.
  std::string seated_on;
  /// A click may move the player, as a bed or a chair does, and hold him there.
  Vec3 position;
  bool is_held_still = false;
  ObjectHandle aimed;
  /// What the aimed entity was, since an action may take it away.
  std::string aimed_name;
  /// What the aimed entity tells an observer, such as its health and what it does.
  std::string aimed_shows;
  Vec3 aimed_velocity;
  /// A push that the aimed entity takes up only at its next step, as a cart does.
  Vec3 aimed_push;
};

inline constexpr std::string_view nothing_happened = "nothing happened";

/// The cells whose nodes an action on the target may change: a pointed node and the cell in front of it, or the cell
/// of a pointed object, which a punch may turn into a node, as it does primed TNT.
std::vector<NodePos> watched_cells(const AimTarget& aim);

/// The nodes whose fields a submission of the open form may change: the node of a node's form, or else those of the
/// last action that aimed at a node, since a form that a mod shows of its own, such as a sign's editor, names none.
std::vector<NodePos> form_cells(const Seat& seat);

/// Takes in the nodes of `cells`, which must be the same for both glances that are compared.
Glance glance(Stage& stage, const AimTarget& aim = {}, const std::vector<NodePos>& cells = {});

/// One line, such as "placed default:torch at (1,0,2); now wielding default:torch 3", or "nothing happened".
std::string describe_change(const Glance& before, const Glance& after);

}  // namespace terravox
