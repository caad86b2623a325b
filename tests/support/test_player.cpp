/*
 * Drives a player through a real client, so that tests meet the same checks as play does. Scene
 * setting (`give`, `hold`, `grant`) changes the game's state directly, while actions go through
 * `client()` and return its outcome. What comes back is collected in `events`, which `chat`,
 * `heard` and `say` read.
 */
#include "tests/support/test_player.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "builtin/game/accounts/accounts.hpp"
#include "support/text/color.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

AimTarget top_face(NodePos pos) {
  return AimTarget::at_node(pos, pos.above());
}

}  // namespace

TestPlayer::TestPlayer(TestWorld& world, std::string name) : world_(world), name_(std::move(name)) {}

// Makes the client on first use, and a new one after `forget_client`. The callback keeps `this`,
// so the player must stay at its address while the client lives.
Client& TestPlayer::client() {
  if (!client_) {
    client_ =
        std::make_unique<Client>(world_.game().platform, [this](const ClientEvent& event) { events.push_back(event); });
  }
  return *client_;
}

void TestPlayer::go(NodePos pos) {
  // A refusal fails the test but does not end it.
  EXPECT_EQ(client().go_to(pos.center().raised(-0.5)).refusal, std::nullopt);
}

void TestPlayer::grant(std::string_view privileges) {
  Accounts& accounts = world_.game().accounts;
  // Starts from the privileges already stored, so earlier grants are kept.
  PrivilegeSet held = accounts.player_privileges(name_);
  held.merge(parse_privilege_set(privileges));
  accounts.store_player_privileges(name_, held);
}

void TestPlayer::give(std::string_view item) {
  // What `inv_insert` gives back is the part that found no room.
  EXPECT_TRUE(inventory().inv_insert("main", world_.pile(item)).pile_is_empty()) << "no room for " << item;
}

void TestPlayer::hold(std::string_view item) {
  handle().player_set_wielded_pile(world_.pile(item));
}

NodePos TestPlayer::place(std::string_view item, NodePos pos, NodePos against) {
  hold(item);
  // For `pos` (2,5,2) and the default `against` the click aims at the node (2,4,2), with (2,5,2)
  // as the cell in front of it. `pos` is returned whatever the outcome of the click.
  client().right_click(AimTarget::at_node(pos + against, pos));
  return pos;
}

Outcome TestPlayer::dig(NodePos pos) {
  const DigStart start = client().start_dig(pos);
  // A refused start returns at once, without letting time pass in the world.
  if (!start.outcome) return start.outcome;

  // The server must run through the digging time before the client may report the dig as finished.
  world_.step(world_.game().server.steps_in(start.seconds));
  return client().finish_dig();
}

Outcome TestPlayer::punch(NodePos pos) {
  return client().punch(top_face(pos));
}

Outcome TestPlayer::right_click(NodePos pos) {
  return client().right_click(top_face(pos));
}

/// The last one, so that the hand stays as it is.
int TestPlayer::free_slot() {
  // Searches from the end and stops at slot 0 without checking it, so the scene must leave a slot
  // of "main" free.
  int index = inventory().inv_list_size("main") - 1;
  while (index > 0 && !slot("main", index).empty()) --index;
  return index;
}

Outcome TestPlayer::put(std::string_view item, const InventoryLocation& where, std::string_view list, int index) {
  const int source = free_slot();
  // The item is set straight into the slot; only the move that follows is subject to the game's
  // rules.
  inventory().inv_set_slot("main", source, world_.pile(item));
  return client().move_items({handle().id(), "main", source}, {where, std::string(list), index});
}

Outcome TestPlayer::take(const InventoryLocation& where, std::string_view list, int index, std::optional<int> count) {
  return client().move_items({where, std::string(list), index}, {handle().id(), "main", free_slot()}, count);
}

std::string TestPlayer::craft(const std::vector<std::string_view>& grid) {
  std::vector<ItemPile> piles;
  for (const std::string_view item : grid) piles.push_back(world_.pile(item));
  inventory().inv_replace_list("craft", piles);
  // The grid was filled past the client, so the preview has to be brought up to date by hand.
  refresh_craft_preview(world_.game().platform, handle());

  // Read before crafting, which uses up the grid and can change the preview.
  const std::string result = slot("craftpreview");
  return client().craft() ? result : "";
}

std::string TestPlayer::say(std::string_view line) {
  // `events` may hold older lines, so only a grown count shows that something came back.
  const std::size_t lines_before = chat().size();
  client().type_chat_line(line);

  const std::vector<std::string> lines = chat();
  // The echo of a command is no answer: when it is the last line, the result is "".
  const bool is_answered = lines.size() > lines_before && !lines.back().starts_with("issued command: ");
  return is_answered ? lines.back() : "";
}

ParsedForm TestPlayer::form() {
  const std::optional<OpenForm>& open = client().open_form();
  return open ? parse_form(open->markup) : ParsedForm{};
}

int TestPlayer::count(std::string_view item_name) {
  int total = 0;
  for (const ItemPile& pile : inventory().inv_list("main")) {
    // Piles are added up: 99 and 5 of an item give 104.
    if (pile.is(item_name)) total += pile.pile_count();
  }
  return total;
}

std::vector<std::string> TestPlayer::chat() const {
  std::vector<std::string> lines;
  for (const ClientEvent& event : events) {
    if (const auto* line = std::get_if<ChatLine>(&event)) lines.push_back(strip_color_codes(line->text));
  }
  return lines;
}

bool TestPlayer::heard(std::string_view sound_name) const {
  // Looks at all events since the last clearing, so a sound from an earlier action counts too.
  return std::ranges::any_of(events, [sound_name](const ClientEvent& event) {
    const auto* played = std::get_if<SoundPlayed>(&event);
    return played && played->sound.sound_file == sound_name;
  });
}

// Gives the first match as a pointer to the client's own element, so read it before the HUD
// changes.
const HudElement* TestPlayer::hud(std::string_view label) {
  for (const auto& [id, element] : client().hud_elements()) {
    if (element.label == label) return &element;
  }
  return nullptr;
}

}  // namespace terravox
