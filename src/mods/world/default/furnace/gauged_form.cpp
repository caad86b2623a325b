/*
 * Joins a form from a fixed side, two gauges and another fixed side, in that order. Both gauges
 * are written in advance for 0 to 100 percent, so a form normally costs only the copying of kept
 * texts.
 */
#include "mods/world/default/furnace/gauged_form.hpp"

#include <algorithm>
#include <utility>

namespace terravox {
namespace {

constexpr int full_percent = 100;

}  // namespace

GaugedForm::GaugeTexts::GaugeTexts(GaugeWriter gauge_writer) : writer(std::move(gauge_writer)) {
  // The text for a percentage stands at that index, 101 in all. They are never renewed, so a
  // writer's result must depend on the percentage alone.
  for (int percent = 0; percent <= full_percent; ++percent) {
    texts.push_back(writer(percent).text());
    longest = std::max(longest, texts.back().size());
  }
}

void GaugedForm::GaugeTexts::append_to(std::string& markup, int percent) const {
  if (percent < 0 || percent > full_percent) {
    markup += writer(percent).text();
    return;
  }
  markup += texts[static_cast<std::size_t>(percent)];
}

GaugedForm::GaugedForm(const FormMarkup& before, GaugeWriter first, GaugeWriter second, const FormMarkup& after)
    : before_(before.text()), first_(std::move(first)), second_(std::move(second)), after_(after.text()) {}

FormMarkup GaugedForm::with_gauges(int first_percent, int second_percent) const {
  std::string markup;
  write_with_gauges(markup, first_percent, second_percent);
  return FormMarkup::from_text(std::move(markup));
}

void GaugedForm::write_with_gauges(std::string& markup, int first_percent, int second_percent) const {
  markup.clear();
  // Room for the longest text of each gauge fits every kept percentage, so a reused text need not
  // grow as the gauges move.
  markup.reserve(before_.size() + first_.longest + second_.longest + after_.size());
  markup += before_;
  first_.append_to(markup, first_percent);
  second_.append_to(markup, second_percent);
  markup += after_;
}

}  // namespace terravox
