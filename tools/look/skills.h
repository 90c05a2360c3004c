#pragma once

#include <string>

namespace ink {

/// Plays a fight with Dr. Volt, drops his walker and sends a bomber over, as the targeting pop-up would, and saves a
/// picture every 0.35 s into `folder`.
void StageSkills(const std::string& folder);

}  // namespace ink
