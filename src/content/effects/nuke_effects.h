#pragma once

namespace ink::content {

/// The player's nuke on the battlefield, "Other/Nuke": its fall, its blast and the scorched ground "Other/NukeScorch".
void RegisterNukeEffects();

namespace nuke_effects {
inline constexpr const char* kNuke = "Other/Nuke";
inline constexpr const char* kScorch = "Other/NukeScorch";
inline constexpr float kScorchSeconds = 40;  ///< how long the scorched ground stays
inline constexpr float kScorchRadius = 9;    ///< world units from its middle to the tips of its burnt rays
}  // namespace nuke_effects

}  // namespace ink::content
