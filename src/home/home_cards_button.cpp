/*
 * Makes the UI/PopPanel template under the main canvas on a press.
 */
#include "battle_ui/main_canvas.h"
#include "home/home_ui.h"
#include "platform/scene/template.h"

namespace ink {

void HomeUI::tRoopClick() { Make("UI/PopPanel", &MainCanvas::Instance()->GetNode()); }

}  // namespace ink
