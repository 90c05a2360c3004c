#include "content/content.h"

#include "content/scenes/scenes.h"
#include "content/ui/settings.h"
#include "content/ui/widgets.h"
#include "content/units/troops.h"

namespace ink::content {

void Register(const Build& build) {
  RegisterWidgets();
  RegisterSettings();
  RegisterPublisherPanels();
  RegisterBootScenes(build);
  RegisterMainScene();
  RegisterTroops();
}

}  // namespace ink::content
