#pragma once

#include <vector>

namespace ink {

/// A big fight heard through the real mixer: a late level played by touch with a strong deck and the march under it,
/// and at its busiest a nuke, a bomb run and every other blast at once. Answers the mixed samples, from the fight's
/// start; fails when the fight is over or thin before the blasts.
std::vector<float> HearCrowdedFight();

}  // namespace ink
