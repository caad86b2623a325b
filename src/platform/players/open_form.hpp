#pragma once

#include <string>

#include "support/geometry/node_pos.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// Who showed a form, and so who gets its submissions. A local form is the client environment's own.
enum class FormOrigin { inventory, named, node, local };

/// The one form that a client has open.
struct OpenForm {
  FormOrigin origin = FormOrigin::named;
  std::string name;
  /// The node of a node's form.
  NodePos node;
  std::string markup;
  /// What was typed into its text fields and sent while it stayed open. A client keeps that in the fields, so it comes
  /// along with every later submission, until the form is shown anew.
  NameMap<std::string> typed_values;
};

}  // namespace terravox
