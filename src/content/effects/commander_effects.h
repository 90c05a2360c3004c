#pragma once

namespace ink::content {

/// What the commanders and their skills fire and show: shots and blasts under "Effect/commander_…" and
/// "Effect/skill_…", the respawn "Other/Spark", the commander's bar "Other/HeroHpBar", the bomber's aiming marker,
/// the robot's landing and the banner that names a skill.
void RegisterCommanderEffects();

namespace commander_effects {
inline constexpr const char* kInkShot = "Effect/commander_ink_shot";
inline constexpr const char* kInkSplash = "Effect/commander_ink_splash";
inline constexpr const char* kRocket = "Effect/commander_rocket";
inline constexpr const char* kBlast = "Effect/commander_blast";
inline constexpr const char* kLightning = "Effect/commander_lightning";
inline constexpr const char* kRobotShell = "Effect/commander_robot_shell";
inline constexpr const char* kRobotMissile = "Effect/commander_robot_missile";
inline constexpr const char* kBomb = "Effect/skill_bomb";
inline constexpr const char* kBombBlast = "Effect/skill_bomb_blast";
}  // namespace commander_effects

}  // namespace ink::content
