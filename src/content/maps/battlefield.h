#pragma once

#include "platform/scene/node.h"

namespace ink::content {

/// Adds the world of the battle to the scene that is being built: the main camera, the light, the anchors of the
/// fight, the headquarters and the path graph. The headquarters' health bar goes on the root canvas.
void BuildBattlefield(Node& rootCanvas);

/// The stages of the headquarters, "Entity/Base/base_destroy_1" to "_3", and its heal and shield.
void RegisterHeadquarters();

}  // namespace ink::content
