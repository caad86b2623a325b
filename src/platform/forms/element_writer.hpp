#pragma once

#include <string>
#include <string_view>

#include "platform/forms/form_markup.hpp"

namespace terravox {

void append_escaped_form_text(std::string& markup, std::string_view text);

/// An argument whose commas separate its parts, and so are not escaped.
struct CommaList {
  std::string_view text;
};

/// Appends one element to markup, argument by argument and without temporaries: some forms are rebuilt every second.
class ElementWriter {
 public:
  ElementWriter(std::string& markup, std::string_view kind) : markup_(markup) { markup_.append(kind).push_back('['); }

  ElementWriter& add(const auto&... arguments) {
    (add_after(';', arguments), ...);
    return *this;
  }

  /// Continues the last argument after a comma.
  void add_part(const auto& part) { add_after(',', part); }

  void close() { markup_ += ']'; }

 private:
  void add_after(char separator, const auto& argument) {
    if (has_arguments_) markup_ += separator;
    has_arguments_ = true;
    write(argument);
  }

  void write(std::string_view text) { append_escaped_form_text(markup_, text); }
  void write(CommaList list);
  void write(bool flag);
  void write(int number);
  void write(double number);
  void write(Vec2 point);
  void write(FormRect rect);
  void write(const FormLocation& location);

  std::string& markup_;
  bool has_arguments_ = false;
};

}  // namespace terravox
