/*
 * Turns each subset of row positions into numbers, counts the draws that hold them and files the
 * resulting text in two lists. CheckDecomposition drives the loop: PositionCombinations supplies
 * the positions, DrawsHolding the count and Entry the text. The host is shown the result and
 * pumped before each count, so the display runs one entry behind and the last entry is only in the
 * returned result.
 */
#include "determinations/decomposition.h"

#include <algorithm>

#include "core/draw_store.h"
#include "core/number_format.h"
#include "determinations/position_combinations.h"

namespace zp {
namespace {

// Draws of the range holding every number of the subset: a row of s
// numbers scores s hits exactly there.
int DrawsHolding(const AppState& state, const Row& row,
                 const PositionSubset& subset) {
  // Positions are 1-based, hence the - 1: positions 1 3 5 of the row 3 11 19 25 38 45 give the
  // mask 3 19 38.
  NumberMask mask{};
  for (int i = 0; i < subset.size; ++i)
    AddToMask(mask, row[subset.positions[i] - 1]);
  return CountHitClasses(state, mask)[subset.size];
}

std::string Entry(int count, const Row& row, const PositionSubset& subset) {
  std::string entry = FormatNumber2(count) + "x";
  for (int i = 0; i < subset.size; ++i)
    entry += FormatCount3(row[subset.positions[i] - 1]);
  return entry;
}

}  // namespace

std::optional<DecompositionResult> CheckDecomposition(const AppState& state,
                                                      int subset_size,
                                                      DecompositionHost& host) {
  const NumberMask marked = FieldMask(state);
  // Size 5 is refused here although PositionCombinations has a table for it.
  if (MaskCount(marked) != 6 || subset_size < 2 || subset_size > 4)
    return std::nullopt;
  const auto subsets = PositionCombinations(subset_size);
  const Row row = RowOfMask(marked);
  DecompositionResult result;
  const int count = static_cast<int>(subsets.size());
  for (int i = 1; i <= count; ++i) {
    host.SetProgress(i, count);
    host.ShowFindings(result);
    host.DoEvents();
    const PositionSubset& subset = subsets[i - 1];
    std::string entry = Entry(DrawsHolding(state, row, subset), row, subset);
    // This insert copies the entry and must come before the one below, which moves the string
    // away.
    result.sorted.insert(
        std::upper_bound(result.sorted.begin(), result.sorted.end(), entry),
        entry);
    result.normal.insert(result.normal.begin(), std::move(entry));
  }
  host.SetProgressText("");
  return result;
}

}  // namespace zp
