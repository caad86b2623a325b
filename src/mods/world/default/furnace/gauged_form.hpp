#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_markup.hpp"

namespace terravox {

/// A device's form of which only the two gauges between its sides change, such as a furnace's fire and arrow. Every
/// burning furnace and oven writes its form each second, so the sides are kept, and each gauge is written once for
/// every whole percent.
class GaugedForm {
 public:
  /// The markup of one gauge as it shows that percent.
  using GaugeWriter = std::function<FormMarkup(int percent)>;

  GaugedForm(const FormMarkup& before, GaugeWriter first, GaugeWriter second, const FormMarkup& after);

  FormMarkup with_gauges(int first_percent, int second_percent) const;
  /// The same into a text that is kept for the next time, which then needs no new memory.
  void write_with_gauges(std::string& markup, int first_percent, int second_percent) const;

 private:
  /// For each whole percent, the text of a gauge.
  struct GaugeTexts {
    GaugeWriter writer;
    std::vector<std::string> texts;
    std::size_t longest = 0;

    explicit GaugeTexts(GaugeWriter gauge_writer);
    /// Percents beyond the kept ones are written when asked for.
    void append_to(std::string& markup, int percent) const;
  };

  std::string before_;
  GaugeTexts first_;
  GaugeTexts second_;
  std::string after_;
};

}  // namespace terravox
