#include "tests/proof/busy_world.hpp"

#include <optional>

#include <fmt/format.h>

#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// The player stands at the origin, in reach of the chests and the furnaces.
constexpr char chest[] = "0,0,2";
/// Flour for the furnaces, where their bread goes too.
constexpr char pantry[] = "-1,0,2";
constexpr char coal_store[] = "1,0,2";
constexpr const char* furnaces[] = {"2,0,1", "-2,0,1", "2,0,-1"};
/// The lever is out of reach from the origin: the player goes to it.
constexpr char lever[] = "-8,0,-2";
/// Where the circuit scene puts it.
constexpr char lamp[] = "-4,0,-3";
constexpr char beside_lever[] = "-6,0,0";
/// The shelf stands here, or one further along +x, in the next block, while the piston is out.
constexpr const char* shelf_places[] = {"-1,0,-2", "0,0,-2"};
constexpr char far_away[] = "300,0,0";
/// The middle of the rail loop, out of the magnet's reach of every rail but within a punch of each.
constexpr char loop_middle[] = "0,0,7";

constexpr int diamonds = 150;
constexpr int gold_ingots = 30;
constexpr int books = 16;
constexpr int stack = 64;
constexpr int chest_slots = 27;
/// The slots of "main" and of the chest that the player shuffles; he carries the bread in the others.
constexpr int shuffled_slots = 8;
constexpr int main_slots = 32;
/// About five seconds of the game.
constexpr int rounds_between_marks = 8;

/// Lever on a stone, a wire on and beside the stone that leads along +x past a lamp to a sticky piston pushing +x.
constexpr char circuit_scene[] = R"(/clearinv
/giveme voltics:wire_00000000_off 5
put -7,0,-2 default:stone
put -8,0,-2 voltics_walllever:wall_lever_off 1
put -4,0,-3 bluestone_lamp:lightstone_off
put -2,0,-2 voltics_pistons:piston_sticky_off 3
put -1,0,-2 default:bookshelf
go -4,0,0
wield 1
place -7,0,-2
place -6,-1,-2
place -5,-1,-2
place -4,-1,-2
place -3,-1,-2
/clearinv
/giveme default:book 16
move main:1 -1,0,-2/books:1 16
)";

/// A square of rails from -2 to 2 along x and 5 to 9 along z, with a powered rail in the middle of the sides along x,
/// each beside a bluestone block inside the square.
constexpr char rail_scene[] = R"(/clearinv
/giveme carts:rail 14
/giveme carts:powerrail 2
/giveme bluestone_materials:bluestoneblock 2
/giveme carts:cart
go 0,0,7
wield carts:rail
place -2,-1,5
place -1,-1,5
place 1,-1,5
place 2,-1,5
place -2,-1,9
place -1,-1,9
place 1,-1,9
place 2,-1,9
place -2,-1,6
place -2,-1,7
place -2,-1,8
place 2,-1,6
place 2,-1,7
place 2,-1,8
wield carts:powerrail
place 0,-1,5
place 0,-1,9
wield bluestone_materials:bluestoneblock
place 0,-1,6
place 0,-1,8
go 0,0,3
wield carts:cart
place 1,0,5
)";

/// Thrown onto the rail beside the cart, which the punch then loads.
constexpr char cart_load[] = R"(/clearinv
/giveme default:gold_ingot {}
wield 1
face 0 60
go 1,0,4
drop
go 0,0,0
wait 1
go 1,0,3
punch #carts:cart
go 0,0,0
)";

std::string repeated(std::string_view line, int times) {
  std::string lines;
  for (int count = 0; count < times; ++count) lines.append(line).append("\n");
  return lines;
}

/// A chest with a full stack in every slot.
std::string filled_store(const char* place, std::string_view item) {
  std::string script = fmt::format("/clearinv\nput {} default:chest\n", place);
  script += repeated(fmt::format("/giveme {} {}", item, stack), chest_slots);
  for (int slot = 1; slot <= chest_slots; ++slot) script += fmt::format("move main:{} {}/main:{}\n", slot, place, slot);
  return script;
}

std::string furnace_scene() {
  std::string script = "/clearinv\n";
  for (const char* furnace : furnaces) {
    script += fmt::format("put {} default:furnace\n", furnace);
    script += fmt::format("/giveme farming:flour {}\nmove main:1 {}/src:1\n", stack, furnace);
    script += fmt::format("/giveme default:coal_lump {}\nmove main:1 {}/fuel:1\n", stack, furnace);
  }
  return script + filled_store(pantry, "farming:flour") + filled_store(coal_store, "default:coal_lump");
}

/// Flour and coal from the stores into a furnace, its bread into the player's hands, and that into the pantry.
std::string furnace_move(SeededRandom& random) {
  const char* furnace = furnaces[random.random_int_between(0, std::size(furnaces) - 1)];
  const int stored = random.random_int_between(1, chest_slots);
  const int own = random.random_int_between(shuffled_slots + 1, main_slots);
  switch (random.random_int_between(0, 3)) {
    case 0:
      return fmt::format("move {}/main:{} {}/src:1 {}\n", pantry, stored, furnace, random.random_int_between(1, 10));
    case 1:
      return fmt::format("move {}/main:{} {}/fuel:1 {}\n", coal_store, stored, furnace,
                         random.random_int_between(1, 3));
    case 2:
      return fmt::format("move {}/dst:1 main:{}\n", furnace, own);
    default:
      return fmt::format("move main:{} {}/main:{}\n", own, pantry, stored);
  }
}

/// Mostly diamonds, between the player and the chest.
std::string chest_move(SeededRandom& random) {
  const int own = random.random_int_between(1, shuffled_slots);
  const int stored = random.random_int_between(1, shuffled_slots);
  const int count = random.random_int_between(1, 20);
  return random.one_in(2) ? fmt::format("move main:{} {}/main:{} {}\n", own, chest, stored, count)
                          : fmt::format("move {}/main:{} main:{} {}\n", chest, stored, own, count);
}

/// The count of `name` in a line of a listing: the number after it, or 1 for a pile of one.
int count_in_line(std::string_view line, std::string_view name) {
  const std::vector<std::string_view> words = split_text(line, ' ');
  int total = 0;
  for (std::size_t index = 0; index < words.size(); ++index) {
    if (words[index] != name) continue;
    const bool has_count = index + 1 < words.size();
    total += has_count ? parse_integer(words[index + 1]).value_or(1) : 1;
  }
  return total;
}

}  // namespace

void PrintTo(const BusyTotals& totals, std::ostream* stream) {
  *stream << fmt::format("{} diamonds, {} gold ingots, {} books, {} flour, {} coal, {} carts, the lamp {}",
                         totals.diamonds, totals.gold_ingots, totals.books, totals.flour, totals.coal, totals.carts,
                         totals.lamp_follows_lever ? "following the lever" : "apart from the lever");
}

std::string BusyWorld::setup_script() {
  std::string script = fmt::format("/grantme give\nput {} default:chest\n", chest);
  script += circuit_scene;
  script += rail_scene;
  script += fmt::format(cart_load, gold_ingots);
  script += furnace_scene();
  return script + fmt::format("/clearinv\n/giveme default:diamond {}\ngo 0,0,0\nface 0 60\nwait 1\n", diamonds);
}

BusyTotals BusyWorld::first_totals() {
  const int furnace_count = std::size(furnaces);
  return {.diamonds = diamonds,
          .gold_ingots = gold_ingots,
          .books = books,
          .flour = (chest_slots + furnace_count) * stack,
          .coal = (chest_slots + furnace_count) * stack,
          .carts = 1};
}

std::string BusyWorld::busy_script(SeededRandom& random) {
  // He may have been stored beside the lever or far away.
  std::string script = "go 0,0,0\n";
  for (int round = 0; round < 20000; ++round) {
    if (round % rounds_between_marks == 0) script += fmt::format("say mark {}\n", round / rounds_between_marks + 1);
    script += random.one_in(2) ? chest_move(random) : furnace_move(random);
    if (random.one_in(4)) script += fmt::format("go {}\nplace {} -x\ngo 0,0,0\n", beside_lever, lever);
    if (random.one_in(20)) script += fmt::format("go {}\npunch #carts:cart\ngo 0,0,0\n", loop_middle);
    // Far enough for everything here to be stored, and for the furnaces to catch up on their return.
    if (random.one_in(50)) script += fmt::format("go {}\nwait 3\ngo 0,0,0\n", far_away);
    script += random.one_in(10) ? "drop\nwait 1\n" : "wait 0.5\n";
  }
  return script;
}

std::string BusyWorld::mark(int number) {
  return fmt::format(" mark {}\n", number);
}

std::string BusyWorld::listing_script() {
  // Long enough for the circuit to resume and to run what its queue holds.
  std::string script = fmt::format("go 0,0,0\nwait 6\nnode {}\nnode {}\ninv\n", lever, lamp);
  for (const char* store : {chest, pantry, coal_store}) script += fmt::format("inv {}\n", store);
  for (const char* furnace : furnaces) script += fmt::format("inv {}\n", furnace);
  for (const char* shelf : shelf_places) script += fmt::format("inv {}\n", shelf);
  return script + "objects 40\n";
}

BusyTotals BusyWorld::totals_of(std::string_view listing) {
  BusyTotals totals;
  std::optional<bool> lever_on;
  std::optional<bool> lamp_on;
  for (const std::string_view line : split_text(listing, '\n')) {
    if (line.starts_with("voltics_walllever:wall_lever_"))
      lever_on = line.starts_with("voltics_walllever:wall_lever_on");
    if (line.starts_with("bluestone_lamp:lightstone_")) lamp_on = line.starts_with("bluestone_lamp:lightstone_on");
    totals.diamonds += count_in_line(line, "default:diamond");
    totals.gold_ingots += count_in_line(line, "default:gold_ingot");
    totals.books += count_in_line(line, "default:book");
    totals.flour += count_in_line(line, "farming:flour") + count_in_line(line, "farming:bread");
    totals.coal += count_in_line(line, "default:coal_lump");
    totals.carts += count_in_line(line, "carts:cart");
  }
  totals.lamp_follows_lever = lever_on.has_value() && lever_on == lamp_on;
  return totals;
}

}  // namespace terravox
