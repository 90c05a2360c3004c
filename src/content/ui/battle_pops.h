#pragma once

namespace ink::content {

/// The pop-ups that interrupt a fight: the nuke's and a skill's aim, the revive and the reinforcement offer.
void RegisterBattlePops();

}  // namespace ink::content
