#include "platform/map/actions/periodic_action_runner.hpp"

#include <algorithm>
#include <array>
#include <concepts>
#include <span>
#include <utility>

#include "platform/map/light/lighting.hpp"
#include "platform/map/map.hpp"
#include "platform/map/matching_cells.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/clock.hpp"
#include "support/prefetch.hpp"
#include "support/random.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr double min_interval = 0.001;
/// A whole number of intervals may round to just less.
constexpr double time_tolerance = 1e-5;
/// From this chance on, drawing the distance to the next pick is cheaper than looking at every node.
constexpr int min_chance_for_skipping = 8;
/// From this many picks on, it pays to ask first whether any block nearby holds a required neighbour.
constexpr std::size_t min_picks_for_block_test = 4;
/// Up to this chance a turn tests so many nodes that keeping the block's matching cells from turn to turn pays.
constexpr int max_chance_for_kept_cells = 64;
/// Beyond this chance a turn draws too few distances to its picks for a table of them to pay.
constexpr int max_chance_for_draw_table = 512;

/// How far ahead of its test a block is asked for in a walk over many blocks.
constexpr std::size_t block_lead = 16;
/// The lists of nodes beyond these test the contents at every turn.
constexpr int verdict_bits = 64;

ActionSite site_at(const Objects& objects, NodePos pos, Node node) {
  const BlockPos block = BlockPos::of(pos);
  ActionSite site{pos, node, objects.count_in_block(block)};
  for_each_block(block.surroundings(1),
                 [&](BlockPos near) { site.objects_in_and_around += objects.count_in_block(near); });
  return site;
}

/// Thousands of draws in every step: the generator and the end of the list are copies of their own, which stay in
/// registers, where the compiler would store and load them again at every draw, since writing to the list might
/// change them. Each index lies past the one before, so the indices never outnumber the nodes.
std::span<const int> draw_candidates(SeededRandom& generator, std::array<int, nodes_per_block>& candidates,
                                     std::invocable<SeededRandom&> auto misses) {
  SeededRandom random = generator;
  int* next = candidates.data();
  for (int index = misses(random); index < nodes_per_block; index += 1 + misses(random)) *next++ = index;
  generator = random;
  return {candidates.data(), next};
}

}  // namespace

void PeriodicActionRunner::add(PeriodicNodeAction action) {
  const PeriodicNodeAction& added = actions_.emplace_back(std::move(action));
  if (!added.periodic_action_fn) return;

  const double interval = std::max(min_interval, added.run_interval);
  Rule rule{
      .action = added,
      .nodes = NodeMatcher(platform_.item_table, added.match_nodes),
      .interval = interval,
      .spokes_passed = spokes_by_now(interval),
      .nodes_key = platform_.map.matching_cells_key(added.match_nodes),
  };
  rule.verdict_bit = take_verdict_bit();
  if (!added.required_neighbors.empty()) {
    rule.neighbors.emplace(platform_.item_table, added.required_neighbors);
    rule.neighbors_key = platform_.map.matching_cells_key(added.required_neighbors);
    rule.neighbors_verdict_bit = take_verdict_bit();
  }
  rules_.push_back(std::move(rule));
}

void PeriodicActionRunner::block_activated(MapBlock& block) {
  spoke_of(block.pos).push_back(&block);
}

void PeriodicActionRunner::block_deactivated(const MapBlock& block) {
  std::erase(spoke_of(block.pos), &block);
}

void PeriodicActionRunner::step() {
  for (std::size_t index = 0; index < rules_.size(); ++index) advance(rules_[index]);
}

void PeriodicActionRunner::catch_up(BlockPos pos, double seconds_away) {
  for (std::size_t index = 0, count = rules_.size(); index < count; ++index) {
    Rule& rule = rules_[index];
    const int missed_runs = floor_to_int((seconds_away + time_tolerance) / rule.interval);
    if (!rule.action.catch_up_missed || missed_runs <= 0 || !platform_.map.block_may_hold(pos, rule.nodes)) continue;
    if (const MapBlock* block = platform_.map.find_block(pos)) {
      run_in_block(rule, *block, rule.action.run_chance / missed_runs);
    }
  }
}

std::optional<int> PeriodicActionRunner::take_verdict_bit() {
  if (verdict_bits_taken_ == verdict_bits) return std::nullopt;
  return verdict_bits_taken_++;
}

std::vector<MapBlock*>& PeriodicActionRunner::spoke_of(BlockPos pos) {
  return spokes_[scramble(pos.key()) % spoke_count];
}

std::int64_t PeriodicActionRunner::spokes_by_now(double interval) const {
  return static_cast<std::int64_t>((platform_.clock.game_seconds() + time_tolerance) / interval * spoke_count);
}

/// The blocks are chosen before any handler runs, since handlers can change which blocks are active.
void PeriodicActionRunner::advance(Rule& rule) {
  const std::int64_t end = spokes_by_now(rule.interval);
  const std::int64_t begin = std::max(std::exchange(rule.spokes_passed, end), end - spoke_count);

  passing_.clear();
  for (std::int64_t spoke = begin; spoke < end; ++spoke) {
    const std::vector<MapBlock*>& blocks = spokes_[spoke % spoke_count];
    passing_.insert(passing_.end(), blocks.begin(), blocks.end());
  }
  list_due(rule);
  for (LoadedBlocks::Remembered& due : due_) {
    // The handlers of the blocks before may have unloaded this one.
    if (const MapBlock* block = platform_.map.find_block(due.pos, due)) {
      run_in_block(rule, *block, rule.action.run_chance);
    }
  }
}

/// The blocks lie far apart in memory: asking for them ahead lets the waits overlap.
void PeriodicActionRunner::list_due(const Rule& rule) {
  const auto fetch = [&](std::size_t index) {
    if (index < passing_.size()) prefetch_memory(passing_[index]);
  };
  for (std::size_t index = 0; index < block_lead; ++index) fetch(index);

  NodeMatcher::Scan scan = rule.nodes.scan();
  due_.clear();
  for (std::size_t index = 0; index < passing_.size(); ++index) {
    fetch(index + block_lead);
    if (holds_any(*passing_[index], rule.verdict_bit, scan)) {
      due_.push_back(platform_.map.loaded_blocks().remember(*passing_[index]));
    }
  }
}

/// The answer depends only on the contents and on the item table, so it is kept in the block until either changes.
bool PeriodicActionRunner::holds_any(const MapBlock& block, std::optional<int> verdict_bit,
                                     NodeMatcher::Scan& scan) const {
  if (!verdict_bit) return scan.matches_any(block.cells.contents());

  ContentVerdicts& verdicts = block.verdicts;
  verdicts.bring_up_to(block.cells.contents_version(), platform_.item_table.revision());
  const std::uint64_t bit = std::uint64_t{1} << *verdict_bit;
  if ((verdicts.judged & bit) == 0) {
    verdicts.judged |= bit;
    if (scan.matches_any(block.cells.contents())) verdicts.held |= bit;
  }
  return (verdicts.held & bit) != 0;
}

/// The block itself is the likeliest to hold one, so it is asked first, and then the block above it, where the open
/// air lies over the ground. The verdicts lie in each block's first line, its list of contents apart from it.
bool PeriodicActionRunner::surroundings_may_hold(const Rule& rule, const MapBlock& block) const {
  NodeMatcher::Scan scan = rule.neighbors->scan();
  const auto may_hold = [&](BlockPos pos) {
    const MapBlock* near = platform_.map.find_block(pos);
    return near ? holds_any(*near, rule.neighbors_verdict_bit, scan) : scan.matches(CONTENT_ID_UNLOADED);
  };
  const BlockPos above = block.pos.offset_by({0, 1, 0});
  bool found = holds_any(block, rule.neighbors_verdict_bit, scan) || may_hold(above);
  for_each_block(block.pos.surroundings(1),
                 [&](BlockPos pos) { found = found || (pos != block.pos && pos != above && may_hold(pos)); });
  return found;
}

void PeriodicActionRunner::run_in_block(Rule& rule, const MapBlock& block, int chance) {
  // The kept cells lie apart from the block; they come while the picks are drawn.
  block.matching_cells.prefetch();

  const std::vector<NodePos> picks = pick_nodes(block, rule, chance);
  if (picks.empty()) return;
  if (rule.neighbors && picks.size() >= min_picks_for_block_test && !surroundings_may_hold(rule, block)) {
    return;
  }
  // The cells are asked for all at once; the blocks' kept cells answer for their neighbours.
  for (const NodePos pick : picks) block.cells.prefetch_cell_once(cell_index(pick));
  for (const NodePos pick : picks) run_at(rule, pick);
}

/// Picks each matching node one time in `chance`.
std::vector<NodePos> PeriodicActionRunner::pick_nodes(const MapBlock& block, Rule& rule, int chance) {
  return chance < min_chance_for_skipping ? pick_each(block, rule, chance) : pick_by_skipping(block, rule, chance);
}

std::vector<NodePos> PeriodicActionRunner::pick_each(const MapBlock& block, const Rule& rule, int chance) {
  candidates_.clear();
  matching_cells(block, rule.nodes_key, rule.nodes).for_each([&](int index) { candidates_.push_back(index); });
  std::vector<NodePos> picks;
  for (const int index : candidates_) {
    if (platform_.random.one_in(chance)) picks.push_back(block.position_of(index));
  }
  return picks;
}

/// The number of misses before each hit follows the geometric distribution. The draws do not depend on the nodes,
/// so all of them come first, and the cells they land on are fetched together.
std::vector<NodePos> PeriodicActionRunner::pick_by_skipping(const MapBlock& block, Rule& rule, int chance) {
  std::array<int, nodes_per_block> candidates;
  std::span<const int> drawn;
  if (GeometricDraws* table = draws_for(rule, chance)) {
    drawn =
        draw_candidates(platform_.random, candidates, [table](SeededRandom& random) { return table->draw(random); });
  } else {
    drawn = draw_candidates(platform_.random, candidates, [chance](SeededRandom& random) {
      return GeometricDraws::draw_once(random, chance, nodes_per_block);
    });
  }

  std::vector<NodePos> picks;
  if (chance <= max_chance_for_kept_cells) {
    const CellSet& matching = matching_cells(block, rule.nodes_key, rule.nodes);
    for (const int index : drawn) {
      if (matching.contains(index)) picks.push_back(block.position_of(index));
    }
    return picks;
  }
  NodeMatcher::Scan scan = rule.nodes.scan();
  // A block of water or of stone needs no test per node.
  const bool all_match = std::ranges::all_of(block.cells.contents(), [&](ContentId id) { return scan.matches(id); });
  if (!all_match) {
    for (const int index : drawn) block.cells.prefetch_cell_once(index);
  }
  for (const int index : drawn) {
    if (all_match || scan.matches(block.cells.at(index).content)) picks.push_back(block.position_of(index));
  }
  return picks;
}

/// A table of draws pays for itself over many of them: for the action's own chance, not a catch-up's, and for one
/// small enough to draw many in a block. It is made when first needed, since many actions seldom or never run.
GeometricDraws* PeriodicActionRunner::draws_for(Rule& rule, int chance) {
  if (chance != rule.action.run_chance || chance > max_chance_for_draw_table) return nullptr;
  if (!rule.misses) rule.misses = std::make_unique<GeometricDraws>(chance, nodes_per_block);
  return rule.misses.get();
}

const CellSet& PeriodicActionRunner::matching_cells(const MapBlock& block, int key, const NodeMatcher& matcher) const {
  return block.matching_cells.of(key, block.cells, matcher, platform_.item_table.revision());
}

/// The run on an earlier node may have changed this one, its neighbours and the objects around it.
void PeriodicActionRunner::run_at(const Rule& rule, NodePos pos) {
  const Node node = platform_.map.read_node(pos);
  if (!rule.nodes.matches(node)) return;
  if (rule.neighbors && !platform_.map.has_matching_neighbor(pos, *rule.neighbors, rule.neighbors_key)) return;

  const ActionSite site = rule.action.counts_objects ? site_at(platform_.objects, pos, node) : ActionSite{pos, node};
  platform_.mods.run_as(rule.action.origin_mod, [&] { rule.action.periodic_action_fn(platform_.game, site); });
}

}  // namespace terravox
