/*
 * Closes the rating request once it is answered, or as soon as a guide mask appears.
 */
#include "store/offers/rateus_pop.h"

#include "home/guide/guide_controller.h"
#include "sdk/plugin_manager.h"

namespace ink {

void RateusPop::OnFrame() {
  if (GuideController::HaveGuideMask()) GetNode().Destroy();
}

void RateusPop::OnClickRateus() {
  PluginManager::Instance().RateUs();
  GetNode().Destroy();
}

}  // namespace ink
