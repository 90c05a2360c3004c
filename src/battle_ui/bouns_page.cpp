/*
 * Decides whether the player fights a bonus boss or goes on to the level itself. Open may hand
 * over a bonus id before the first frame, and InitPage turns that id into a table row, the boss on
 * the model stage and the reward texts. From there a watched video leads to the bonus fight, a
 * refusal to the level fight, and a failed lookup straight to the level fight. Each of these ways
 * out sets `answered` before it starts a fight and destroys the page, so a late tap or video
 * result cannot start a second one.
 */
#include "battle_ui/bouns_page.h"

#include <fmt/format.h>

#include "battle/animation/anim_base.h"
#include "battle_ui/fight_start.h"
#include "battle_ui/main_canvas.h"
#include "battle_ui/result_panel.h"
#include "core/widgets/global_game_tip.h"
#include "data/levels/enemy_models.h"
#include "data/save/game_data.h"
#include "home/model_show_point.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"

namespace ink {
namespace {

// Works from the button's present place, so a second call would lower it further.
void Lower(Button& button, float units) {
  Rect& rect = button.GetRect();
  rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, units));
}

/// The oppo channel shows the page's interstitial as the page opens, the others as it is declined.
void OfferInterstitial(bool onOppo) {
  ResultPanel::Interstitial(BounsPage::kInterstitial, GameData::CurrentLevel(), onOppo);
}

}  // namespace

void BounsPage::OnFirstFrame() {
  fightBtn->onClick.Connect(this, &BounsPage::FightClick);
  noBtn->onClick.Connect(this, &BounsPage::NoClick);
  PluginManager& sdk = PluginManager::Instance();
  if (!sdk.HaveBanner()) {
    Lower(*fightBtn, kNoBannerFightDrop);
    Lower(*noBtn, kNoBannerNoDrop);
  }
  InitPage();
  if (!offered) {
    // Above the table's last level each lookup draws another row, which may have no bonus level for the page to
    // offer: a boss fight then would have no boss, so the fight that the player asked for starts instead.
    answered = true;
    StartLevelFight();
    // InitPage gave up before it put a boss on the stage, so unlike the other ways out this one
    // has no model to clear.
    GetNode().Destroy();
    return;
  }
  OfferInterstitial(true);
}

BounsPage& BounsPage::Open(int bonusLevelId) {
  auto& page = Make<BounsPage>("UI/BounsPage", &MainCanvas::Instance()->GetNode());
  page.bonusId = bonusLevelId;
  return page;
}

void BounsPage::InitPage() {
  // An id handed over by Open wins; the level table is read only when the page was made without
  // one.
  if (!bonusId) {
    const LevelVO* level = LevelsModel::Instance().GetLevelsById(GameData::CurrentLevel());
    bonusId = level != nullptr ? level->BonusLevelID : -1;
  }
  const BonusLevelVO* row = BonusLevelModel::Instance().GetBonusLevelById(*bonusId);
  // Leaving here keeps `offered` false, which sends OnFirstFrame to the level fight. A missing
  // boss row below is milder: the stage stays empty but the offer stands.
  if (row == nullptr) return;
  if (const MonsterVO* boss = BonusMonsterModel::Instance().GetBonusMonsterById(row->BonusLevelMonster)) {
    Node& model = ModelShowPoint::Instance()->ShowTowerModel("Entity/BonusEnemy/" + boss->ModelName, kBossSize);
    model.SetLocalPosition(kBossPlace);
    model.SetLocalAngles(kBossTurn);
    model.SetLocalScale(kBossScale);
    if (auto* looks = model.Get<AnimBase>()) looks->PlayShow();
  }
  diamText->text = fmt::format("X{}", row->BonusLevelGems);
  coinText->text = fmt::format("X{}", row->BonusLevelCoin);
  _BonusLevel = *row;
  offered = true;
}

void BounsPage::FightClick() {
  if (answered) return;
  // `answered` is not set yet, because the video may fail. The player can still decline until it
  // reports back, which is why OnVideo tests the flag again.
  PluginManager::Instance().ShowRewardsAd(kVideo, {this, &BounsPage::OnVideo});
}

void BounsPage::OnVideo(bool watched) {
  if (answered) return;
  if (!watched) {
    // The page stays open and unanswered, so the player may try the video again or decline.
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  answered = true;
  PluginManager::Instance().Event_AdsPos("bounsLevel");
  // The bonus level is marked 1 when its fight is taken and -1 when it is declined. InitPage has
  // filled the id by the time a button can lead here.
  GameData::SetBonusState(*bonusId, 1);
  StartBonusFight(*bonusId);
  ModelShowPoint::Instance()->ClearModel(kBossLinger);
  GetNode().Destroy();
}

void BounsPage::NoClick() {
  if (answered) return;
  answered = true;
  GameData::SetBonusState(*bonusId, -1);
  StartLevelFight();
  ModelShowPoint::Instance()->ClearModel(kBossLinger);
  GetNode().Destroy();
  OfferInterstitial(false);
}

}  // namespace ink
