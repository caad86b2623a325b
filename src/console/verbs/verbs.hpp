#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace terravox {

class Arguments;
class Stage;

/// One word of the console, with the usage and summary that "help" lists.
struct Verb {
  std::string_view name;
  std::string_view usage;
  std::string_view summary;
  void (*run)(Stage&, Arguments&);
};

/// The verbs that act in the game, and those that only look at it.
std::span<const Verb> playing_verbs();
std::span<const Verb> looking_verbs();

/// Plays one line of input. For a malformed one it gives what is wrong, with the verb's usage.
std::optional<std::string> run_line(Stage& stage, std::string_view line);

void print_help(Stage& stage);

}  // namespace terravox
