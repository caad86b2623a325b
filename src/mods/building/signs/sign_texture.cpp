/*
 * Turns a sign's text into a texture string that places one glyph picture per byte on a board of 5
 * rows by 20 columns. build_sign_texture first spells the text in Latin letters and then wraps it,
 * so the row limit counts the bytes that are drawn and not those typed. Remaining is the cursor of
 * the wrapping: row_end finds a cut without moving, and take_row consumes the text up to it.
 */
#include "mods/building/signs/sign_texture.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "mods/building/signs/transliteration.hpp"

namespace terravox {
namespace {

constexpr std::size_t max_rows = 5;
constexpr std::size_t row_bytes = 20;
constexpr int glyph_width = 16;
constexpr int glyph_height = 20;
constexpr unsigned char first_drawn_byte = 32;
constexpr unsigned char last_drawn_byte = 126;

bool is_blank(unsigned char byte) {
  return byte == '\n' || byte == '\r' || byte == '\t' || byte == ' ';
}

bool is_wrap_byte(unsigned char byte) {
  constexpr std::string_view breaks_after = "-/;:,.?!";
  return is_blank(byte) || breaks_after.find(static_cast<char>(byte)) != std::string_view::npos;
}

/// Positions count from 1, as the rule is told; 0 is none.
class Remaining {
 public:
  explicit Remaining(std::string_view text) : text_(text) {}

  std::size_t size() const { return text_.size(); }
  unsigned char at(std::size_t position) const { return static_cast<unsigned char>(text_[position - 1]); }

  std::size_t next_wrap_after(std::size_t position) const {
    for (std::size_t next = position + 1; next <= size(); ++next) {
      if (is_wrap_byte(at(next))) return next;
    }
    return 0;
  }

  /// Where the next row ends: at the last break that keeps it within a row, else at the row's end.
  std::size_t row_end() const {
    // `kept` is the last good cut so far. In "the quick brown fox jumps" the blanks at 4, 10, 16
    // and 20 move it to 3, 9, 15 and 19; no break follows and 25 bytes are too many, so the row
    // ends at 19.
    std::size_t wrap = 0;
    std::size_t kept = 0;
    while (wrap < size()) {
      wrap = next_wrap_after(wrap);
      if (wrap > row_bytes) return kept > 1 ? kept : row_bytes;
      // With no break left and none kept, the answer can exceed a row; wrap_sign_text cuts it to
      // 20.
      if (wrap == 0) return size() <= row_bytes || kept == 0 ? size() : kept;
      if (at(wrap) == '\n') return wrap;
      if (!is_blank(at(wrap))) {
        kept = wrap;
      } else if (wrap > 1 && !is_blank(at(wrap - 1))) {
        kept = wrap - 1;
      }
    }
    return wrap;
  }

  /// The row up to `end`, without a blank at either edge, and the text after it.
  std::string take_row(std::size_t end) {
    // Needs text left and `end` of at least 1. A lone newline gives first 2 and last 0, hence an
    // empty row, which keeps blank lines on the sign.
    const std::size_t first = is_blank(at(1)) ? 2 : 1;
    const std::size_t last = is_blank(at(end)) ? end - 1 : end;
    std::string row = last >= first ? std::string(text_.substr(first - 1, last - first + 1)) : std::string();
    text_.remove_prefix(end);
    return row;
  }

 private:
  std::string_view text_;
};

int vertical_shift(std::size_t rows) {
  // Shifts by whole rows: one row goes to the third of five, two or three start at the second,
  // more start at the top.
  if (rows == 1) return 2;
  return rows <= 3 ? 1 : 0;
}

}  // namespace

std::vector<std::string> wrap_sign_text(std::string_view text) {
  std::vector<std::string> rows;
  Remaining remaining(text);
  while (remaining.size() > 0 && rows.size() < max_rows) {
    rows.push_back(remaining.take_row(std::min(remaining.row_end(), row_bytes)));
  }
  return rows;
}

std::string build_sign_texture(std::string_view text) {
  if (text.empty()) return std::string(blank_texture);

  const std::vector<std::string> rows = wrap_sign_text(transliterate(text));
  const int shift = vertical_shift(rows.size());
  std::string texture = fmt::format("[combine:{}x{}", row_bytes * glyph_width, max_rows * glyph_height);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string& line = rows[row];
    // Rows have at most 20 bytes, so the subtraction cannot wrap around. "Hi" alone gets indent 18
    // * 16 / 2 = 144 and y 40, which gives ":144,40=signs_72.png:160,40=signs_105.png".
    const int indent = static_cast<int>(row_bytes - line.size()) * glyph_width / 2;
    const int y = (static_cast<int>(row) + shift) * glyph_height;
    for (std::size_t index = 0; index < line.size(); ++index) {
      const auto byte = static_cast<unsigned char>(line[index]);
      // A skipped byte still takes up its column, because x follows the index.
      if (byte < first_drawn_byte || byte > last_drawn_byte) continue;
      const int x = static_cast<int>(index) * glyph_width + indent;
      fmt::format_to(std::back_inserter(texture), ":{},{}=signs_{}.png", x, y, static_cast<int>(byte));
    }
  }
  return texture;
}

}  // namespace terravox
