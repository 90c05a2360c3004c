/*
 * Builds the state machine that units share: the constructor lists the states' transitions once
 * per definition, and UnitAnimations hands out the instance kept by PerRun. Death is ruled by
 * isDie alone, while skill, show and appear are triggers that a dead unit ignores.
 */
#include "content/units/unit_animations.h"

#include "platform/base/per_run.h"

namespace ink::content {
namespace {

struct UnitDefinition : AnimationMachine::Definition {
  UnitDefinition() {
    constexpr float kSnap = 0.05F;
    firstState = "idle";
    bools = {"isRun", "isDie", "uiShow"};
    transitions = {
        {.to = "die", .whenTrue = "isDie", .fade = kSnap},
        {.from = "die", .to = "idle", .whenFalse = "isDie"},
        {.to = "appear", .trigger = "isAppear", .whenFalse = "isDie", .fade = 0},
        {.to = "skill", .trigger = "isSkill", .whenFalse = "isDie"},
        {.to = "show", .trigger = "isShow", .whenFalse = "isDie"},
        {.from = "run", .to = "idle", .whenFalse = "isRun"},
        {.from = "idle", .to = "run", .whenTrue = "isRun"},
        {.from = "idle", .to = "show", .whenTrue = "uiShow", .afterClip = true},
    };
    // An attack cuts short anything but a skill and the entrance.
    for (const char* state : {"idle", "run", "attack", "show"}) {
      // "die" is not in this list, so these transitions need no isDie check of their own.
      transitions.push_back({.from = state, .to = "attack", .trigger = "isAtk", .fade = kSnap});
    }
    for (const char* state : {"attack", "skill", "show", "appear"}) {
      // With isRun set, both transitions of a state fit once its clip ends; the one to "run" is
      // listed first.
      transitions.push_back({.from = state, .to = "run", .whenTrue = "isRun", .afterClip = true});
      transitions.push_back({.from = state, .to = "idle", .afterClip = true});
    }
  }
};

}  // namespace

const AnimationMachine::Definition& UnitAnimations() { return PerRun<UnitDefinition>(); }

}  // namespace ink::content
