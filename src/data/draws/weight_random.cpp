/*
 * Prepares a table of columns once, so that a draw needs just two random numbers however many
 * weights there are: one for the column, one to choose between it and its alias.
 */
#include "data/draws/weight_random.h"

#include <numeric>

#include "platform/base/random.h"

namespace ink {

WeightRandom::WeightRandom(std::vector<float>& weights) : _probability(weights.size(), 1), _alias(weights.size()) {
  const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
  // Each probability is still 1 here, so a draw keeps whichever column it hits.
  if (sum <= 0) return;

  // Each column holds 1 when full. Double precision keeps a weight of 0 from being left over, and so kept.
  std::vector<double> columns;
  std::vector<int> small;
  std::vector<int> large;
  for (float& weight : weights) {
    const double height = weight / sum * static_cast<double>(weights.size());
    (height >= 1 ? large : small).push_back(static_cast<int>(columns.size()));
    columns.push_back(height);
    weight = static_cast<float>(weight / sum);
  }

  while (!small.empty() && !large.empty()) {
    const int taker = small.back();
    const int giver = large.back();
    small.pop_back();
    large.pop_back();
    _probability[taker] = static_cast<float>(columns[taker]);
    _alias[taker] = giver;
    // The giver fills the taker's column up to 1. Weights 1 and 3 give heights 0.5 and 1.5: column
    // 0 keeps itself half the time and otherwise gives 1, and column 1 drops to exactly 1.
    columns[giver] -= 1 - columns[taker];
    (columns[giver] >= 1 ? large : small).push_back(giver);
  }
}

int WeightRandom::Next() const {
  if (_alias.empty()) Fail("there is nothing to draw from");
  Random random = Random::Fresh();
  const int column = random.Int(0, static_cast<int>(_alias.size()));
  return random.Unit() < _probability[column] ? column : _alias[column];
}

}  // namespace ink
