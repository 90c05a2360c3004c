#pragma once

#include "content/content.h"

namespace ink::content {

/// The scenes that lead to "Main", the first one first.
void RegisterBootScenes(const Build& build);
void RegisterMainScene();

}  // namespace ink::content
