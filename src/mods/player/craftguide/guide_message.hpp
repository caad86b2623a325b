#pragma once

#include <string_view>

#include "mods/player/craftguide/guide_index.hpp"
#include "support/records/value.hpp"

namespace terravox {

inline constexpr std::string_view guide_items_channel = "craftguide:items";

/// A record for each shown item. The usages are left for the client to work out.
Value write_guide_message(const GuideIndex& index);
/// Passes over any record or recipe that is not well formed.
GuideIndex read_guide_message(const Value& message);

}  // namespace terravox
