#pragma once

#include <vector>

#include "data/table.h"
#include "platform/base/failure.h"

namespace ink {

/// Picks indexes in proportion to their weights, by the alias method. Weights that are all 0 count as equal.
class WeightRandom {
 public:
  /// Leaves the weights scaled to a sum of 1.
  explicit WeightRandom(std::vector<float>& weights);

  /// Fails when there are no weights.
  int Next() const;

 private:
  std::vector<float> _probability;  ///< of keeping each column
  std::vector<int> _alias;          ///< what a column gives when it is not kept
};

/// Draws rows of a table, each independently of the others.
template <class Record, class WeightOf>
std::vector<const Record*> DrawRows(const Table<Record>& table, int count, WeightOf weightOf) {
  if (table.Rows().empty()) Fail("{}.json: there is no row to draw", table.Path());
  std::vector<float> weights;
  for (const Record& row : table.Rows()) weights.push_back(static_cast<float>(weightOf(row)));
  const WeightRandom random(weights);
  std::vector<const Record*> drawn(count);
  for (const Record*& row : drawn) row = &table.Rows()[random.Next()];
  return drawn;
}

}  // namespace ink
