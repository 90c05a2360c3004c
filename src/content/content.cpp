/*
 * Calls the registration function of each group of content once: screens and pop-ups, maps and
 * scenes, units and effects. Other code then reaches a template by its path, so a group that is
 * left out shows up as a failed lookup there and not as an error here. The victory screen, for
 * example, holds back its store lesson while Template::Find gives null for the mall page.
 */
#include "content/content.h"

#include "content/effects/hazard_effects.h"
#include "content/effects/nuke_effects.h"
#include "content/effects/star_blast.h"
#include "content/maps/arena_maps.h"
#include "content/maps/ashland_maps.h"
#include "content/maps/battlefield.h"
#include "content/maps/desert_maps.h"
#include "content/maps/marsh_maps.h"
#include "content/maps/meadow_maps.h"
#include "content/maps/snow_maps.h"
#include "content/scenes/scenes.h"
#include "content/ui/battle_pass.h"
#include "content/ui/battle_pops.h"
#include "content/ui/card_collection.h"
#include "content/ui/card_draw.h"
#include "content/ui/card_popup.h"
#include "content/ui/chapter_map.h"
#include "content/ui/debug_panel.h"
#include "content/ui/earnings.h"
#include "content/ui/fight_hud.h"
#include "content/ui/guide_mask.h"
#include "content/ui/hero_popup.h"
#include "content/ui/home_screen.h"
#include "content/ui/lucky_wheel.h"
#include "content/ui/mode_pages.h"
#include "content/ui/offers.h"
#include "content/ui/results.h"
#include "content/ui/settings.h"
#include "content/ui/store/mall_page.h"
#include "content/ui/task_pop.h"
#include "content/ui/widgets.h"
#include "content/units/commanders.h"
#include "content/units/defences.h"
#include "content/units/enemies.h"
#include "content/units/troops.h"

namespace ink::content {

// A new group needs its include above and its call in this list.
void Register(const Build& build) {
  RegisterWidgets();
  RegisterSettings();
  RegisterFightHud();
  RegisterHomeScreen();
  RegisterEarnings();
  RegisterOffers();
  RegisterResults();
  RegisterBattlePops();
  RegisterChapterMaps();
  RegisterModePages();
  RegisterHeroPopup();
  RegisterCardCollection();
  RegisterCardPopup();
  RegisterGuideMask();
  RegisterCardDraw();
  RegisterLuckyWheel();
  RegisterBattlePass();
  RegisterTaskPop();
  RegisterMallPage();
  RegisterStarBlasts();
  RegisterDebugPanel();
  RegisterPublisherPanels();
  // The one call that receives the build's settings. Keep it ahead of RegisterMainScene when
  // moving lines, since scene 0 is where the program starts.
  RegisterBootScenes(build);
  RegisterHeadquarters();
  RegisterMeadowMaps();
  RegisterDesertMaps();
  RegisterSnowMaps();
  RegisterArenaMaps();
  RegisterMarshMaps();
  RegisterAshlandMaps();
  RegisterMainScene();
  RegisterTroops();
  RegisterEnemies();
  RegisterCommanders();
  RegisterHazardEffects();
  RegisterNukeEffects();
  RegisterDefences();
}

}  // namespace ink::content
