#include "content/content.h"

#include "content/scenes/scenes.h"
#include "content/ui/settings.h"
#include "content/ui/widgets.h"
#include "content/units/enemies.h"

namespace ink::content {

void Register(const Build& build) {
  RegisterWidgets();
  RegisterSettings();
  RegisterPublisherPanels();
  RegisterBootScenes(build);
  RegisterMainScene();
  RegisterEnemies();
}

}  // namespace ink::content
