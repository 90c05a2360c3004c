#include "content/content.h"

#include "content/scenes/scenes.h"

namespace ink::content {

void Register(const Build& build) {
  RegisterBootScenes(build);
  RegisterMainScene();
}

}  // namespace ink::content
