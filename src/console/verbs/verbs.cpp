/*
 * Turns a line of input into an action. Chat and commands go to the client, while other lines are
 * looked up in the two verb tables and run with the rest of the line as arguments. Failures travel
 * as exceptions: a UsageError becomes the returned text, a Refusal is reported on the stage and
 * counts as handled.
 */
#include "console/verbs/verbs.hpp"

#include "console/verbs/arguments.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

std::string usage_of(const Verb& verb) {
  // A verb without arguments has an empty usage, and the trim removes the space left after its
  // name.
  return std::string(trim_text(fmt::format("{} {}", verb.name, verb.usage)));
}

const Verb* find_verb(std::string_view name) {
  for (const std::span<const Verb> verbs : {playing_verbs(), looking_verbs()}) {
    const auto found = std::ranges::find(verbs, name, &Verb::name);
    if (found != verbs.end()) return &*found;
  }
  return nullptr;
}

std::optional<std::string> run_verb(Stage& stage, std::string_view line) {
  // Without a blank the search gives npos, and the whole line is the name.
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  const Verb* verb = find_verb(name);
  if (!verb) return "unknown verb; `help` lists them";

  try {
    Arguments arguments(stage, line.substr(name.size()));
    verb->run(stage, arguments);
    return std::nullopt;
  } catch (const UsageError& error) {
    return fmt::format("{}; usage: {}", error.what(), usage_of(*verb));
  }
}

}  // namespace

std::optional<std::string> run_line(Stage& stage, std::string_view line) {
  line = trim_text(line);
  // Lines that start with # serve as comments in a script.
  if (line.empty() || line.starts_with('#')) return std::nullopt;

  try {
    if (!line.starts_with('/') && !line.starts_with('.')) return run_verb(stage, line);
    stage.report(stage.client().type_chat_line(line));
  } catch (const Refusal& refusal) {
    // Catches refusals thrown by a verb as well as by its argument parsing.
    stage.report(Outcome::refused(refusal.reason));
  }
  return std::nullopt;
}

void print_help(Stage& stage) {
  const auto print_row = [&](std::string_view usage, std::string_view summary) {
    // Pads the usage to 38 columns; a longer one is not cut but pushes its summary to the right.
    stage.screen().print("{:<38}{}", usage, summary);
  };
  print_row("/COMMAND ...", "run a server command; /help lists them");
  print_row(".COMMAND ...", "run a client command");
  for (const std::span<const Verb> verbs : {playing_verbs(), looking_verbs()}) {
    for (const Verb& verb : verbs) print_row(usage_of(verb), verb.summary);
  }
  stage.screen().print("POS is X,Y,Z, where ~ and ~N are relative to your node. TARGET is POS or an object's #ID.");
  stage.screen().print("#NAME stands for the nearest entity of that name, as #carts:cart.");
  stage.screen().print("SLOT is LIST:N (yours), X,Y,Z/LIST:N (a node's) or @NAME/LIST:N (detached), counted from 1.");
}

}  // namespace terravox
