#include "platform/players/viewed_node_forms.hpp"

namespace terravox {
namespace {

bool is_node_form(const std::optional<OpenForm>& form) {
  return form && form->origin == FormOrigin::node;
}

}  // namespace

void ViewedNodeForms::replace(const std::optional<OpenForm>& old_form, const std::optional<OpenForm>& new_form) {
  if (is_node_form(new_form)) ++viewers_[new_form->node];
  if (!is_node_form(old_form)) return;

  const auto found = viewers_.find(old_form->node);
  if (--found->second == 0) viewers_.erase(found);
}

}  // namespace terravox
