#include "bench/camp_residents.hpp"

#include <array>
#include <numeric>

namespace terravox {
namespace {

/// The camps that hold the whole mix between them.
constexpr int camps_per_mix = 25;
constexpr int mix_size = camps_per_mix * residents_per_camp;

/// A kind of creature and how many of the mix are of it.
struct Share {
  Resident resident;
  int count;
};

/// The creatures that the world's own spawning brings about players spread over its land, with a share of each as
/// counted near 40 of them over a day and a night: animals of the grass and the snow, fish and squid of the water,
/// and monsters, spiders most of all, that come out in the dark.
constexpr Share natural_mix[] = {
    {{"mobs_monster:small_spider"}, 20},
    {{"mobs_monster:spider"}, 14},
    {{"mobs_monster:zombie"}, 12},
    {{"mobs_monster:skeleton"}, 11},
    {{"mobs_animal:wolf"}, 16},
    {{"mobs_animal:kitten"}, 13},
    {{"mobs_animal:pig"}, 13},
    {{"mobs_animal:bunny"}, 12},
    {{"mobs_animal:sheep_white"}, 3},
    {{"mobs_animal:sheep_grey"}, 4},
    {{"mobs_animal:sheep_dark_grey"}, 3},
    {{"mobs_animal:sheep_brown"}, 2},
    {{"mobs_animal:sheep_black"}, 2},
    {{"mobs_animals:parrot"}, 13},
    {{"mobs_animals:chicken"}, 13},
    {{"mobs_animals:cow"}, 12},
    {{"mobs_animals:fox"}, 11},
    {{"mobs_animals:bear_brown"}, 8},
    {{"mobs_animals:bear_polar"}, 1},
    {{"mobs_animals:turtle"}, 8},
    {{"mobs_animals:panda"}, 5},
    {{"mobs_horse:deer"}, 7},
    {{"mobs_horse:horse_black"}, 6},
    {{"mobs_horse:horse_white"}, 5},
    {{"mobs_horse:horse_brown"}, 4},
    {{"mobs_water:fish_medium", Home::pool}, 16},
    {{"mobs_water:fish_small", Home::pool}, 14},
    {{"mobs_water:squid", Home::pool}, 2},
};
static_assert(std::accumulate(std::begin(natural_mix), std::end(natural_mix), 0,
                              [](int sum, const Share& share) { return sum + share.count; }) == mix_size);

/// The mix dealt out one of each kind in turn, so that each camp's creatures are of many kinds.
constexpr std::array<Resident, mix_size> dealt_mix() {
  std::array<Resident, mix_size> dealt{};
  std::array<int, std::size(natural_mix)> dealt_of_kind{};
  for (std::size_t next = 0; next < dealt.size();) {
    for (std::size_t kind = 0; kind < std::size(natural_mix); ++kind) {
      if (dealt_of_kind[kind] == natural_mix[kind].count) continue;
      ++dealt_of_kind[kind];
      dealt[next++] = natural_mix[kind].resident;
    }
  }
  return dealt;
}

constexpr std::array<Resident, mix_size> mix = dealt_mix();

}  // namespace

std::span<const Resident> residents_of(int camp_index) {
  const auto first = static_cast<std::size_t>(camp_index % camps_per_mix) * residents_per_camp;
  return std::span(mix).subspan(first, residents_per_camp);
}

}  // namespace terravox
