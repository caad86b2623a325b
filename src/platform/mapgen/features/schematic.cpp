#include "platform/mapgen/features/schematic.hpp"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "support/errors.hpp"
#include "support/files.hpp"
#include "support/geometry/node_area.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr int max_edge = 256;
constexpr char leave_as_is = '.';
constexpr char word_separator = ' ';

/// Reads the statements of a ".tvs" text in their order: the size, the palette, then the layers from the bottom up.
class SchematicParser {
 public:
  SchematicParser(std::string_view text, std::string_view source_name)
      : source_name_(source_name), lines_(split_text(text, '\n', EmptyFields::keep)) {}

  Schematic parse() {
    next_line();
    read_size();
    while (accept("node")) read_palette_entry();
    for (int y = 0; y < schematic_.size.y; ++y) read_layer(y);
    if (!at_line_end()) fail("expected the end after the last layer");
    return std::move(schematic_);
  }

 private:
  [[noreturn]] void fail(std::string_view problem) const {
    throw ModError(fmt::format("{}:{}: {}", source_name_, line_number_, problem));
  }

  /// Moves on to the next line that holds more than a comment. At the end of the text there are no words.
  void next_line() {
    if (!at_line_end()) fail(fmt::format("unexpected \"{}\"", next_word()));
    while (at_line_end() && line_number_ < lines_.size()) {
      const std::string_view line = lines_[line_number_++];
      rest_of_line_ = trim_text(line.substr(0, line.find('#')));
    }
  }

  bool at_line_end() const { return rest_of_line_.find_first_not_of(word_separator) == std::string_view::npos; }

  /// The word that `take_word` gives next; nothing at the end of the line.
  std::string_view next_word() const {
    const std::size_t start = std::min(rest_of_line_.find_first_not_of(word_separator), rest_of_line_.size());
    return rest_of_line_.substr(start, rest_of_line_.find(word_separator, start) - start);
  }

  std::string_view take_word() {
    if (at_line_end()) fail("the line ends too early");
    const std::string_view word = next_word();
    rest_of_line_.remove_prefix(static_cast<std::size_t>(word.end() - rest_of_line_.begin()));
    return word;
  }

  bool accept(std::string_view keyword) {
    if (at_line_end() || next_word() != keyword) return false;
    take_word();
    return true;
  }

  void expect(std::string_view keyword) {
    if (!accept(keyword)) fail(fmt::format("expected \"{}\"", keyword));
  }

  int take_integer(int lowest, int highest) {
    const std::optional<int> number = parse_integer(take_word());
    if (!number || *number < lowest || *number > highest) {
      fail(fmt::format("expected a whole number from {} to {}", lowest, highest));
    }
    return *number;
  }

  double take_chance() {
    const std::optional<double> chance = parse_number(take_word());
    if (!chance || *chance < 0 || *chance > 1) fail("expected a chance from 0 to 1");
    return *chance;
  }

  void read_size() {
    expect("size");
    NodePos& size = schematic_.size;
    for (int* edge : {&size.x, &size.y, &size.z}) *edge = take_integer(1, max_edge);
    schematic_.cells.resize(size.x * size.y * size.z);
    next_line();
  }

  void read_palette_entry() {
    const std::string_view symbol = take_word();
    if (symbol.size() != 1 || text_contains(symbols_, symbol)) fail("expected a single character not yet in use");

    SchematicNode node{.name = std::string(take_word())};
    while (!at_line_end()) {
      if (accept("chance")) {
        node.probability = take_chance();
      } else if (accept("param2")) {
        node.param2 = static_cast<std::uint8_t>(take_integer(0, 255));
      } else if (accept("force")) {
        node.is_forced = true;
      } else {
        break;
      }
    }
    symbols_ += symbol;
    schematic_.palette.push_back(std::move(node));
    next_line();
  }

  void read_layer(int y) {
    expect("layer");
    schematic_.layer_probabilities.push_back(accept("chance") ? take_chance() : 1);
    next_line();
    for (int z = 0; z < schematic_.size.z; ++z) read_row(y, z);
  }

  void read_row(int y, int z) {
    row_.clear();
    while (!at_line_end()) row_ += take_word();
    if (std::ssize(row_) != schematic_.size.x) fail(fmt::format("expected a row of {} cells", schematic_.size.x));

    std::size_t index = RegionIndexer({{}, schematic_.size - NodePos{1, 1, 1}}).index({0, y, z});
    for (const char symbol : row_) {
      const std::size_t entry = symbols_.find(symbol);
      if (entry == std::string::npos) fail(fmt::format("\"{}\" is not in the palette", symbol));
      schematic_.cells[index++] = static_cast<std::uint16_t>(entry);
    }
    next_line();
  }

  std::string_view source_name_;
  std::vector<std::string_view> lines_;
  std::size_t line_number_ = 0;
  /// What is left of the current line, read a word at a time rather than split, since a schematic has many words.
  std::string_view rest_of_line_;
  /// The cells of the row being read, kept so that its room serves every row.
  std::string row_;
  /// In the order of the palette.
  std::string symbols_{leave_as_is};
  Schematic schematic_{.palette = {SchematicNode{}}};
};

}  // namespace

Schematic parse_schematic(std::string_view text, std::string_view source_name) {
  return SchematicParser(text, source_name).parse();
}

Schematic read_schematic(const std::filesystem::path& file) {
  const FileContents contents = read_file(file);
  if (contents.error) throw ModError(fmt::format("{}: {}", file.string(), contents.error.message()));
  return parse_schematic(contents.bytes, file.string());
}

}  // namespace terravox
