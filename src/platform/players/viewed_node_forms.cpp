/*
 * Keeps a list of viewers for each node whose form is open, sorted by their `arrival` numbers.
 * Lists that become empty are erased, so the map does not grow with every node ever viewed.
 */
#include "platform/players/viewed_node_forms.hpp"

#include <algorithm>

#include "platform/players/online_player.hpp"

namespace terravox {
namespace {

bool is_node_form(const std::optional<OpenForm>& form) {
  return form && form->origin == FormOrigin::node;
}

}  // namespace

void ViewedNodeForms::replace(OnlinePlayer& viewer, const std::optional<OpenForm>& old_form,
                              const std::optional<OpenForm>& new_form) {
  // Leaving the old list comes first, so a viewer whose new form is on the same node is not listed
  // twice.
  if (is_node_form(old_form)) {
    const auto found = viewers_.find(old_form->node);
    if (found != viewers_.end()) {
      std::erase(found->second, &viewer);
      if (found->second.empty()) viewers_.erase(found);
    }
  }
  if (is_node_form(new_form)) {
    std::vector<OnlinePlayer*>& viewers = viewers_[new_form->node];
    // With arrivals 2, 5 and 9 listed, a viewer with arrival 7 goes in before 9.
    const auto later = std::ranges::upper_bound(viewers, viewer.arrival, {}, &OnlinePlayer::arrival);
    viewers.insert(later, &viewer);
  }
}

std::vector<OnlinePlayer*> ViewedNodeForms::viewers_of(NodePos pos) const {
  const auto found = viewers_.find(pos);
  return found == viewers_.end() ? std::vector<OnlinePlayer*>{} : found->second;
}

}  // namespace terravox
