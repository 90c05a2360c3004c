#pragma once

#include <string>

namespace ink {

/// Pictures the big effects from the battle camera as they play, into FOLDER/effects, with a contact sheet: the
/// level hazards, the nuke, a radiation zone's damage number, the blasts side by side, the bomber's strike and the
/// ink burst.
void TourEffects(const std::string& folder);

}  // namespace ink
