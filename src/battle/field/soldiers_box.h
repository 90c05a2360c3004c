#pragma once

#include "core/scene_singleton.h"

namespace ink {

/// The parent of troops, reinforcements and summons.
class SoldiersBox : public SceneSingleton<SoldiersBox> {};

/// Marks a node as the player's.
class TeamEntity : public Component {};

}  // namespace ink
