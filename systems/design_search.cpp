#include "systems/design_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/number_format.h"
#include "core/score_kernel.h"

namespace zp {
namespace {

// The host is asked after about this many touched groups, or this many
// moves, whichever comes first.
constexpr std::int64_t kPumpWork = 1 << 16;
constexpr std::int64_t kPumpMoves = 256;
// Work the greedy start may spend on trial blocks, and its most trials.
constexpr double kGreedyWork = 1.5e8;
constexpr int kMaxGreedyTrials = 16;
// The annealing budget in touched groups, and the bounds of the budget.
constexpr double kAnnealWork = 3e8;
constexpr std::int64_t kMinBudget = 200;
constexpr std::int64_t kMaxBudget = 40'000'000;
// Work of one look at the blocks for their unique groups; beyond it a
// sample of the blocks is looked at.
constexpr std::int64_t kScanWork = 5'000'000;
// The fewest cooling cycles a level gets before it is given up.
constexpr std::int64_t kCyclesPerLevel = 10;
// The patience of each search when the searches start again and again,
// and the step between their seeds.
constexpr int kRestartPatience = 4;
constexpr std::uint64_t kSeedStride = 7919;
// The most blocks a move looks at, and the work a look at one block costs
// in touched groups (a popcount against one of a group's).
constexpr std::size_t kMoveWindow = 16384;
constexpr double kLookWork = 0.125;
constexpr double kMoveOverhead = 16;
// A shape with more groups takes a given start without building its own.
constexpr std::int64_t kManyGroups = 1'000'000;
// Cyclic cooling: from hot to cold by this factor per round, then hot
// again. The cycle runs on from level to level: a level that follows an
// easy one starts where that one ended. Tried on coverings and lotto
// designs of 10 to 31 points; a wider range (1.0 to 0.04) loses rows on
// C(14,6,4), a narrower one the projective plane.
constexpr double kHot = 0.45;
constexpr double kCold = 0.25;
constexpr double kCooling = 0.998;

std::int64_t GroupsPerBlock(const DesignShape& s) {
  std::int64_t met = 0;
  for (int i = s.threshold; i <= std::min(s.block_size, s.group_size); ++i)
    met += Choose(s.block_size, i) *
           Choose(s.points - s.block_size, s.group_size - i);
  return met;
}

// The indexes of the blocks, among window blocks from first on (wrapping
// round), that meet the group in the most points. Built for the popcnt
// instruction as well: the loop is the hot one of the search.
ZP_POPCOUNT_LOOP void MostMeeting(const std::vector<PointSet>& blocks,
                                  std::size_t first, std::size_t window,
                                  PointSet group,
                                  std::vector<std::size_t>& found) {
  found.clear();
  int most = -1;
  for (std::size_t n = 0; n < window; ++n) {
    std::size_t i = first + n;
    if (i >= blocks.size())
      i -= blocks.size();
    const int met = std::popcount(blocks[i] & group);
    if (met > most) {
      most = met;
      found.clear();
    }
    if (met == most)
      found.push_back(i);
  }
}

int NthPoint(PointSet set, std::uint64_t n) {
  for (std::uint64_t i = 0; i < n; ++i)
    set &= set - 1;
  return std::countr_zero(set);
}

int RandomPoint(PointSet set, SearchRandom& random) {
  return NthPoint(set, random.Below(static_cast<std::uint64_t>(SizeOf(set))));
}

class Search {
 public:
  Search(const DesignShape& shape, const SearchOptions& options,
         EngineHost& host)
      : shape_(shape),
        options_(options),
        host_(host),
        coverage_(shape),
        random_(options.seed),
        budget_(options.step_budget > 0 ? options.step_budget
                                        : DefaultStepBudget(shape)) {}

  SearchResult Run() {
    if (!BuildStart())
      return {{}, end_, steps_, 0, 0};
    if (options_.step_budget <= 0)
      budget_ = std::min(budget_, BudgetForBlocks(best_.size()));
    const auto start_size = static_cast<std::int64_t>(best_.size());
    while (static_cast<std::int64_t>(best_.size()) > options_.lower_bound &&
           coverage_.exact() && steps_ < budget_) {
      const std::int64_t work_before = coverage_.work();
      coverage_.RemoveBlock(WeakestBlock());
      ChargeWork(work_before);
      if (!Anneal(LevelLimit()))
        break;
      const std::int64_t work_after = coverage_.work();
      RemoveNeedless();
      ChargeWork(work_after);
      best_ = coverage_.blocks();
      steps_to_best_ = steps_;
    }
    return {best_, end_, steps_, steps_to_best_, start_size};
  }

 private:
  // The greedy start, or the given one when it is smaller; a given start
  // at the bound, or one for a shape of many groups (where the greedy
  // start costs much and gives little), is taken as it is.
  bool BuildStart() {
    const auto& start = options_.start;
    const auto given = static_cast<std::int64_t>(start.size());
    const bool take_given = given > 0 && (given <= options_.lower_bound ||
                                          coverage_.groups() > kManyGroups);
    if (!take_given) {
      if (!Greedy())
        return false;
      RemoveNeedless(true);
    }
    if (given > 0 &&
        (coverage_.blocks().empty() ||
         given < static_cast<std::int64_t>(coverage_.blocks().size()))) {
      coverage_.Clear();
      for (PointSet block : start)
        coverage_.AddBlock(block);
    }
    best_ = coverage_.blocks();
    return true;
  }

  bool Greedy() {
    const int trials = GreedyTrials();
    std::int32_t open = 0;
    while (coverage_.uncovered() > 0) {
      open = coverage_.FirstUncoveredFrom(open);
      const PointSet group = coverage_.GroupPoints(open);
      PointSet chosen = RandomCompletion(group);
      std::int64_t chosen_gain = trials > 1 ? coverage_.NewCover(chosen) : 0;
      for (int i = 1; i < trials; ++i) {
        const PointSet block = RandomCompletion(group);
        const std::int64_t gain = coverage_.NewCover(block);
        if (gain > chosen_gain) {
          chosen = block;
          chosen_gain = gain;
        }
      }
      coverage_.AddBlock(chosen);
      if (PumpDue() && !Pump("Aufbau: ", coverage_.blocks().size()))
        return false;
    }
    return true;
  }

  // A lotto design's bound is far below its size; a covering's is near.
  int GreedyTrials() const {
    const double slack = shape_.threshold == shape_.group_size ? 1.5 : 4;
    const double rows = static_cast<double>(options_.lower_bound) * slack + 1;
    const double per_trial = rows * static_cast<double>(GroupsPerBlock(shape_));
    return static_cast<int>(
        std::clamp(kGreedyWork / per_trial, 1.0, double{kMaxGreedyTrials}));
  }

  // threshold points of the group and random others up to a full block.
  PointSet RandomCompletion(PointSet group) {
    PointSet block = 0;
    for (int i = 0; i < shape_.threshold; ++i)
      block |= PointSet{1} << RandomPoint(group & ~block, random_);
    while (SizeOf(block) < shape_.block_size)
      block |= PointSet{1} << random_.Below(
                   static_cast<std::uint64_t>(shape_.points));
    return block;
  }

  // Blocks whose groups all have another block drop out; a later block's
  // unique groups can only grow, so one pass from the end suffices.
  // Large designs are looked at in part (the last blocks) after the levels.
  void RemoveNeedless(bool whole = false) {
    if (!coverage_.exact())
      return;
    std::int64_t looks = whole ? -1 : ScanBlocks();
    for (std::size_t i = coverage_.blocks().size(); i-- > 0 && looks-- != 0;) {
      if (coverage_.UniqueCover(i) == 0)
        coverage_.RemoveBlock(i);
      if (PumpDue() && !Pump())
        return;
    }
  }

  // How many blocks one look may take in.
  std::int64_t ScanBlocks() const {
    return std::max<std::int64_t>(1, kScanWork / GroupsPerBlock(shape_));
  }

  // The block whose loss uncovers the fewest groups, among all blocks or,
  // in a large design, a random sample; ties drawn at random.
  std::size_t WeakestBlock() {
    const std::size_t count = coverage_.blocks().size();
    const auto looks = static_cast<std::size_t>(ScanBlocks());
    const bool sample = looks < count;
    std::size_t weakest = 0;
    std::int64_t fewest = -1;
    int ties = 0;
    for (std::size_t n = 0; n < std::min(count, looks); ++n) {
      const std::size_t i = sample ? random_.Below(count) : n;
      const std::int64_t unique = coverage_.UniqueCover(i);
      if (fewest < 0 || unique < fewest) {
        fewest = unique;
        weakest = i;
        ties = 1;
      } else if (unique == fewest && random_.Below(++ties) == 0) {
        weakest = i;
      }
      // A look at many blocks takes long; a stop ends it (and the level).
      if (PumpDue() && !Pump())
        break;
    }
    return weakest;
  }

  // The default budget once the design's size is known: a move of a large
  // design also looks at many blocks.
  std::int64_t BudgetForBlocks(std::size_t blocks) const {
    return std::clamp(static_cast<std::int64_t>(kAnnealWork / MoveWork(blocks)),
                      kMinBudget, kMaxBudget);
  }

  // The work of one move in touched groups: the swap, a fixed part, and
  // the look at the blocks.
  double MoveWork(std::size_t blocks) const {
    const double looks =
        static_cast<double>(std::min(blocks, kMoveWindow)) * kLookWork;
    return static_cast<double>(coverage_.SwapSize()) + kMoveOverhead + looks;
  }

  // The looks at the blocks between the levels count against the budget
  // as the moves of the same work would.
  void ChargeWork(std::int64_t work_before) {
    const double work = static_cast<double>(coverage_.work() - work_before);
    steps_ +=
        static_cast<std::int64_t>(work / MoveWork(coverage_.blocks().size()));
  }

  // A level gets one cooling cycle at least, so that the temperature has
  // passed through its whole range.
  std::int64_t LevelLimit() const {
    const double rounds = std::log(kCold / kHot) / std::log(kCooling);
    const auto cycle = static_cast<std::int64_t>(rounds) * Round();
    return std::max(kCyclesPerLevel * cycle, options_.patience * steps_);
  }

  // Moves between two cooling steps: about one per neighbour of a design.
  std::int64_t Round() const {
    return std::max<std::int64_t>(
        64, static_cast<std::int64_t>(coverage_.blocks().size()) *
                shape_.block_size * (shape_.points - shape_.block_size) / 4);
  }

  // Anneals until every group is covered; false when the level, the budget,
  // the time or the user ended it first.
  bool Anneal(std::int64_t level_limit) {
    const std::int64_t level_end = steps_ + level_limit;
    const std::int64_t round = Round();
    while (coverage_.uncovered() > 0) {
      if (steps_ >= budget_ || steps_ >= level_end)
        return false;
      Move(temperature_);
      ++steps_;
      if (steps_ % round == 0) {
        temperature_ *= kCooling;
        if (temperature_ < kCold)
          temperature_ = kHot;
      }
      if ((steps_ % kPumpMoves == 0 || PumpDue()) && !Pump())
        return false;
    }
    return true;
  }

  // A swap that makes a block cover a random open group: the block meets
  // the group in as many points as any block does, one of its points
  // outside the group goes, one of the group comes in.
  // A large design offers a window of its blocks.
  void Move(double temperature) {
    const PointSet group =
        coverage_.GroupPoints(coverage_.RandomUncovered(random_));
    const auto& blocks = coverage_.blocks();
    const std::size_t window = std::min(blocks.size(), kMoveWindow);
    const std::size_t first =
        window < blocks.size() ? random_.Below(blocks.size()) : 0;
    MostMeeting(blocks, first, window, group, candidates_);
    const std::size_t index = candidates_[random_.Below(candidates_.size())];
    const PointSet block = blocks[index];
    const int out = RandomPoint(block & ~group, random_);
    const int in = RandomPoint(group & ~block, random_);
    const int delta = coverage_.EvaluateSwap(index, out, in);
    if (delta <= 0 || random_.Unit() < std::exp(-delta / temperature))
      coverage_.ApplySwap();
  }

  bool PumpDue() const { return coverage_.work() - pumped_work_ >= kPumpWork; }

  // Lets the host run; false, with the reason kept, when the search must
  // end. The progress shows the phase and its rows: the design being built
  // up or the best one found.
  bool Pump() {
    return best_.empty() ? Pump("Aufbau: ", coverage_.blocks().size())
                         : Pump("Suche: ", best_.size());
  }
  bool Pump(const char* phase, std::size_t rows) {
    pumped_work_ = coverage_.work();
    host_.SetProgressText(phase + FormatGrouped(static_cast<long long>(rows)) +
                          " Reihen, " + FormatGrouped(coverage_.uncovered()) +
                          " Gruppen offen");
    host_.SetProgress(steps_, budget_);
    host_.DoEvents();
    if (host_.Stopped()) {
      end_ = SearchEnd::kStopped;
      return false;
    }
    if (options_.deadline &&
        std::chrono::steady_clock::now() >= *options_.deadline) {
      end_ = SearchEnd::kTimeUp;
      return false;
    }
    return true;
  }

  DesignShape shape_;
  const SearchOptions& options_;
  EngineHost& host_;
  DesignCoverage coverage_;
  SearchRandom random_;
  std::int64_t budget_;
  std::int64_t steps_ = 0;
  std::int64_t steps_to_best_ = 0;
  std::int64_t pumped_work_ = 0;
  SearchEnd end_ = SearchEnd::kFinished;
  std::vector<PointSet> best_;
  std::vector<std::size_t> candidates_;
  double temperature_ = kHot;
};

}  // namespace

std::int64_t DefaultStepBudget(const DesignShape& shape) {
  const double per_move =
      static_cast<double>(Choose(shape.block_size - 1, shape.threshold - 1) *
                          Choose(shape.points - shape.block_size - 1,
                                 shape.group_size - shape.threshold)) +
      kMoveOverhead;
  return std::clamp(static_cast<std::int64_t>(kAnnealWork / per_move),
                    kMinBudget, kMaxBudget);
}

// Without patience: searches with patience, each with its own seed, until
// the budget or the time is spent; the smallest design wins. One search
// that starts badly stays in its valley; a new start leaves it.
SearchResult SearchDesign(const DesignShape& shape,
                          const SearchOptions& options, EngineHost& host) {
  if (options.patience > 0)
    return Search(shape, options, host).Run();
  const std::int64_t budget =
      options.step_budget > 0 ? options.step_budget : DefaultStepBudget(shape);
  SearchOptions each = options;
  each.patience = kRestartPatience;
  SearchResult best;
  for (std::uint64_t run = 0; best.steps < budget; ++run) {
    each.seed = options.seed + run * kSeedStride;
    each.step_budget = budget - best.steps;
    SearchResult found = Search(shape, each, host).Run();
    const bool smaller =
        !found.blocks.empty() &&
        (best.blocks.empty() || found.blocks.size() < best.blocks.size());
    if (smaller) {
      best.blocks = std::move(found.blocks);
      best.steps_to_best = best.steps + found.steps_to_best;
    }
    if (run == 0)
      best.start_size = found.start_size;
    best.steps += found.steps;
    best.end = found.end;
    if (found.end != SearchEnd::kFinished || best.blocks.empty() ||
        static_cast<std::int64_t>(best.blocks.size()) <= options.lower_bound)
      break;
  }
  return best;
}

}  // namespace zp
