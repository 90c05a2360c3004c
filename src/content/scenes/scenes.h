#pragma once

#include "content/content.h"

namespace ink::content {

// The order of the canvases that lie over the game.
inline constexpr int kTitleOrder = 500;
inline constexpr int kSdkOrder = 600;
inline constexpr int kPublisherOrder = 700;

/// The scenes that lead to "Main", the first one first.
void RegisterBootScenes(const Build& build);
void RegisterMainScene();
/// The local publisher's adverts and pages.
void RegisterPublisherPanels();
/// The object that outlives the first scene: the build's flags, the advert slots and the quit dialog.
void BuildSdkObject(const Build& build);

}  // namespace ink::content
