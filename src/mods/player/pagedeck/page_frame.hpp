#pragma once

#include <string_view>

#include "platform/forms/form_markup.hpp"

namespace terravox {

inline constexpr std::string_view default_home_page = "pagedeck:inventory";
inline constexpr Vec2 default_page_size{9, 8.75};

/// The window around a page's content, which is the same on the server and on a client.
class PageFrame {
 public:
  /// The backdrop is the background colour and the list colours.
  explicit PageFrame(FormMarkup backdrop) : backdrop_(std::move(backdrop)) {}

  /// `show_inv` adds the viewer's "main" list.
  FormMarkup make_formspec(const FormMarkup& content, bool show_inv = false, Vec2 size = default_page_size) const;

 private:
  FormMarkup backdrop_;
};

}  // namespace terravox
