#include "console/verbs/surroundings.hpp"

#include <algorithm>
#include <cctype>

#include "platform/map/map.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr int map_radius = 8;
/// The view starts at head height, so that it shows trunks under their leaves and floors under their roofs.
constexpr int highest_shown = 1;
constexpr int lowest_shown = -6;

/// Gives each kind of node on the map a symbol, and remembers the one of each kind that is nearest to the player.
class Legend {
 public:
  explicit Legend(NodePos center) : center_(center) {}

  char enter(Node node, NodePos pos) {
    const auto known = std::ranges::find(entries_, node.type, &Entry::type);
    if (known == entries_.end()) return entries_.emplace_back(Entry{node.type, free_symbol(node.name()), pos}).symbol;

    if (distance_to(pos) < distance_to(known->nearest)) known->nearest = pos;
    return known->symbol;
  }

  void print(Screen& screen) const {
    for (const Entry& entry : entries_) {
      screen.print("{} {}, nearest at {}", entry.symbol, entry.type->name, format_position(entry.nearest));
    }
  }

 private:
  struct Entry {
    const ItemType* type;
    char symbol;
    NodePos nearest;
  };

  double distance_to(NodePos pos) const { return vector::distance(pos.center(), center_.center()); }

  /// A letter of the node's own name if one is free.
  char free_symbol(std::string_view name) const {
    const std::string candidates =
        fmt::format("{}ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", name.substr(name.find(':') + 1));
    const auto free = std::ranges::find_if(candidates, [this](char symbol) {
      return std::isalnum(static_cast<unsigned char>(symbol)) &&
             std::ranges::find(entries_, symbol, &Entry::symbol) == entries_.end();
    });
    return free != candidates.end() ? *free : '?';
  }

  NodePos center_;
  std::vector<Entry> entries_;
};

char column_symbol(const Map& map, NodePos at_feet, Legend& legend) {
  for (int height = highest_shown; height >= lowest_shown; --height) {
    const NodePos pos = at_feet.above(height);
    const Node node = map.read_node(pos);
    if (!node.is_air()) return legend.enter(node, pos);
  }
  return '.';
}

}  // namespace

void print_surroundings(Stage& stage) {
  const NodePos center = nearest_node(stage.player().obj_position());
  Legend legend(center);

  stage.screen().print("x from {} to {}, left to right; z at the left", center.x - map_radius, center.x + map_radius);
  for (int z = center.z + map_radius; z >= center.z - map_radius; --z) {
    std::string row = fmt::format("{:>6} ", z);
    for (int x = center.x - map_radius; x <= center.x + map_radius; ++x) {
      const NodePos column{x, center.y, z};
      const char symbol = column_symbol(stage.game().map, column, legend);
      row += {' ', column == center ? '@' : symbol};
    }
    stage.screen().print(row);
  }
  stage.screen().print("@ you, at {}; . a drop", format_position(center));
  legend.print(stage.screen());
}

}  // namespace terravox
