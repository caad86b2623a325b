#pragma once

#include <string_view>

/// The lists of a workbench, beside its split slot.
namespace terravox::bench_lists {

/// The blocks to carve.
inline constexpr std::string_view blocks = "craft";
/// What could be carved from those blocks. These piles are only an offer, and become items by being taken.
inline constexpr std::string_view shapes = "forms";
/// The tool to repair.
inline constexpr std::string_view tool = "tool";
inline constexpr std::string_view hammer = "hammer";

}  // namespace terravox::bench_lists
