#pragma once

namespace ink::content {

/// The level's hazards on the battlefield: the meteor "Other/aerolite" and its impact, the radiation zone
/// "Other/Radiation" with its damage number "Other/CritAnim", and the bombing strike "Other/BombingArea".
void RegisterHazardEffects();

namespace hazard_effects {
inline constexpr const char* kMeteor = "Other/aerolite";
inline constexpr const char* kMeteorImpact = "Other/aeroliteImpact";
inline constexpr const char* kRadiation = "Other/Radiation";
inline constexpr const char* kDamageLabel = "Other/CritAnim";
inline constexpr const char* kBombing = "Other/BombingArea";
}  // namespace hazard_effects

}  // namespace ink::content
