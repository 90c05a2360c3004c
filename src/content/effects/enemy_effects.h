/*
 * Gives callers and RegisterEnemyEffects one shared spelling for each template path, so a shot is
 * looked up by the string it was registered under. A path added here also needs its own
 * registering call there.
 */
#pragma once

namespace ink::content {

/// The templates of what enemies fire and what it does where it lands.
namespace enemy_shots {
// kBossMissile is built from the same model and trail as kRocket, and kBossShell shares kShell's
// trail.
inline constexpr const char* kFlameBall = "Effect/Enemy/flame_ball";
inline constexpr const char* kRocket = "Effect/Enemy/rocket";
inline constexpr const char* kShell = "Effect/Enemy/shell";
inline constexpr const char* kMortar = "Effect/Enemy/mortar";
inline constexpr const char* kBolt = "Effect/Enemy/bolt";
inline constexpr const char* kBullet = "Effect/Enemy/bullet";
inline constexpr const char* kBossShell = "Effect/Enemy/boss_shell";
inline constexpr const char* kBossMissile = "Effect/Enemy/boss_missile";
inline constexpr const char* kBile = "Effect/Enemy/bile";

inline constexpr const char* kFlameSplash = "Effect/Enemy/flame_splash";
inline constexpr const char* kBlastSmall = "Effect/Enemy/blast_small";
inline constexpr const char* kBlast = "Effect/Enemy/blast";
inline constexpr const char* kZap = "Effect/Enemy/zap";
inline constexpr const char* kBileSplash = "Effect/Enemy/bile_splash";

// A beam is wider than a shock arc, 1.5 against 0.7, but its first kink is smaller, 0.8 against
// 3.5.
inline constexpr const char* kShockArc = "Effect/Enemy/shock_arc";
inline constexpr const char* kBeam = "Effect/Enemy/beam";
}  // namespace enemy_shots

void RegisterEnemyEffects();

}  // namespace ink::content
