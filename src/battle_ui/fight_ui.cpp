/*
 * Runs the HUD during a fight, from the deck and hero buttons to the paid helpers, warnings,
 * lessons and the way out. InitBtnBox resets it for each fight and reads FightManager, so the
 * fight must be prepared before it is called. While the fight runs, OnFrame draws the cooldowns
 * and the click handlers pass skills, nukes and the dome on to their managers. Much of the HUD is
 * timed with delayed calls, which Back cancels when the player leaves, so that none of them
 * reaches into the home screen or the next fight.
 */
#include "battle_ui/fight_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/entity_manager.h"
#include "battle/field/commander_box.h"
#include "battle/field/scene_arrangement_box.h"
#include "battle/fight_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/stronghold_entity.h"
#include "battle_ui/main_canvas.h"
#include "battle_ui/upgrade_btn.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/widgets/alert_pop.h"
#include "core/widgets/global_game_tip.h"
#include "data/cards/card_upgrade_models.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/host/screen.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "sdk/zo_manager.h"
#include "store/tasks/task_model.h"

namespace ink {
namespace {

// The same id goes to the readiness check and to the request, so the button depends on the very
// video that it asks for.
constexpr std::string_view kNukeVideo = "buff_mfzs";
constexpr std::string_view kDomeVideo = "extra_mfzs";
constexpr std::string_view kNukeTarget = "UI/nuclearPop";
// Seconds for which CloseBackBtn hides the back button.
constexpr float kBackBtnDelay = 5;
constexpr float kNukeTipSeconds = 5;
// Seconds of one fade; a warning runs six of them, 1.8 seconds in all.
constexpr float kWarningFade = 0.3F;
/// Seconds of each fade in which a warning banner goes out or comes back.
constexpr float kWarningTurn = 0.06F;
/// From this level on the fight waits for the reinforcements.
constexpr int kFirstSupportLevel = 5;

// Above this height over width the deck sits 25 units higher and the hero box 35.
constexpr float kTallHud = 1.98F;
constexpr Vec2 kTallDeck{0, 150};
constexpr Vec2 kTallHero{-140, 380};
constexpr Vec2 kDeck{0, 125};
constexpr Vec2 kHero{-140, 345};

/// Shows a picture of the card atlas, or nothing where the atlas has none.
void ShowPicture(Image& image, const std::string& name) {
  image.sprite = Sprite::Find("Atlas/Cards/" + name);
  image.SetActive(static_cast<bool>(image.sprite));
}

}  // namespace

void FightUI::OnFirstFrame() {
  // The HUD starts hidden, and the start of a fight turns it on.
  SetActive(false);
  nuclearBtn->onClick.Connect(this, &FightUI::NuclearClick);
  IronCurtainBtn->onClick.Connect(this, &FightUI::IronCurtainClick);
  backBtn->onClick.Connect(this, &FightUI::BackClick);
  skill1Btn->onClick.Connect(this, &FightUI::UseSkill_1);
  skill2Btn->onClick.Connect(this, &FightUI::UseSkill_2);
  bossImage->SetActive(false);
  eventImage->SetActive(false);
}

void FightUI::InitBtnBox() {
  FightManager& fight = FightManager::Instance();
  MainCanvas& canvas = *MainCanvas::Instance();
  ShowWave();
  IronCurtainVfx->SetActive(false);
  // The hold is cleared before a card is chosen below, so that an empty deck leaves nothing held
  // from the last fight.
  canvas.HoldType = Enums::EntityType::Null;
  canvas.curCard = nullptr;
  backBtn->SetActive(true);
  commanderCDMask->fillAmount = 0;

  // The buttons show the deck as it is now, so that the raised one is the card held, even when the deck was changed
  // or emptied since the last fight. An emptied deck gets a card back on the first pass and shows it on the second.
  for (int pass = 0; pass < 2; ++pass) {
    for (Node* button : canvas.btnBox->Children()) button->Require<UpgradeBtn>().InitInfo();
  }
  // Every button is let down first, so that only the one chosen below stands raised.
  for (Node* button : canvas.btnBox->Children()) button->Require<UpgradeBtn>().UnSelected();

  const int hero = GameData::HeroBattleCard();
  heroBox->SetActive(hero != kNoCard);
  InitHeroBox(hero);

  // The smaller count keeps both the button index and the deck slot in range.
  const int slots = std::min(canvas.btnBox->ChildCount(), GameData::kDeckSlots);
  for (int slot = 0; slot < slots; ++slot) {
    const int id = GameData::GetBattleCard(slot);
    // The first slot with a card and an upgrade row for its level becomes the held card. With an
    // empty slot 0 and a valid card in slot 1, slot 1 is taken and the loop ends.
    if (id <= 0) continue;
    const CardVO* card = CardModel::Instance().GetCardById(id);
    const TroopCardUpgradeVO* row =
        TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, GameData::GetCardLevel(id));
    if (card == nullptr || row == nullptr) continue;
    canvas.SelectHoldType(canvas.btnBox->Child(slot).Require<UpgradeBtn>().entityType, *card, row->InkConsume);
    break;
  }

  // Both are only defaults: ShowUnke and the readiness check below may hide them again.
  nuclearBtn->SetActive(true);
  IronCurtainBtn->SetActive(true);
  CoinBox->SetActive(fight.isFightEvent);
  if (fight.isFightEvent) UpdateCoin();
  waveIcon->sprite = Sprite::Load(fight.isFightEvent ? "Texture/bugsicon" : "Texture/gangkui");
  waveIcon->SetNativeSize();

  ShowUnke();
  IronCurtainBtn->SetActive(ZOManager::Instance().IsADReady(kDomeVideo));

  // This comes after the back button was shown above, because the first battle's lesson hides it
  // again.
  CheckGuide();

  if (GameData::CurrentLevel() >= kFirstSupportLevel) {
    Make("UI/SupportPop", &canvas.GetNode());
  } else {
    // Until this flag is set, OnFrame leaves the cooldown masks alone.
    fight.isFightStart = true;
  }
}

// Must follow InitBtnBox, which shows the button and would undo the hiding.
void FightUI::CloseBackBtn() {
  backBtn->SetActive(false);
  CallAfter(kBackBtnDelay, &FightUI::ShowBackBtn);
}

void FightUI::ShowBackBtn() { backBtn->SetActive(true); }

void FightUI::ShowWave() {
  const FightManager& fight = FightManager::Instance();
  levelText->text = fmt::format("{}/{}", fight.waveShowCount, fight.waveMaxCount);
}

void FightUI::UpdateCoin() { CoinText->text = fmt::format("{}", FightManager::Instance().CoinValue); }

void FightUI::Warn(Image& image) {
  image.SetActive(true);
  AudioManager::Instance().PlaySoundEffect("Sound/BossWarning");
  // The banner blinks with all that is written on it. Each fade turns over within a short stretch of its time, late
  // when it goes out and early when it comes back, so that the banner is read whole and hardly ever seen half through.
  auto& banner = image.GetNode().GetOrAdd<CanvasGroup>();
  // A warning raised while its banner still blinks starts afresh from full opacity, and the old
  // fades no longer write to it.
  Tween::StopAll(banner);
  banner.SetAlpha(1);
  const auto fade = [&banner](float to) {
    auto begin = [&banner, to]() -> Tween::Apply {
      constexpr float kTurn = kWarningTurn / kWarningFade;
      // The starting opacity is read when `begin` is called. Read while the list of fades is being
      // built, it would be 1 for all six.
      return [&banner, from = banner.Alpha(), to](float share) {
        // kTurn is 0.06 / 0.3 = 0.2. Going out, the banner stays full until a share of 0.8 and is
        // half gone at 0.9; coming back, it is full again from 0.2 on. Outside those stretches the
        // value leaves the range 0 to 1, hence the clamp.
        const float turned = to < from ? (share - (1 - kTurn)) / kTurn : share / kTurn;
        banner.SetAlpha(Lerp(from, to, std::clamp(turned, 0.0F, 1.0F)));
      };
    };
    return Tween::Custom(banner, kWarningFade, std::move(begin)).Eased(Ease::Linear);
  };
  // Three blinks that end on full opacity, after which the banner is hidden.
  Tween::Sequence(banner, {fade(0), fade(1), fade(0), fade(1), fade(0), fade(1)})
      .Then({this, [target = Ref<Image>(image)] {
               // The banner is held by a Ref and checked, since it may be gone by the time the
               // sequence ends.
               if (target) target->SetActive(false);
             }});
}

void FightUI::HideWarnings() {
  for (Image* image : {bossImage.Get(), eventImage.Get()}) {
    if (image == nullptr) continue;
    auto& banner = image->GetNode().GetOrAdd<CanvasGroup>();
    Tween::StopAll(banner);
    // A banner stopped in the middle of a blink would otherwise keep its partial opacity.
    banner.SetAlpha(1);
    image->SetActive(false);
  }
}

void FightUI::BossAnim() { Warn(*bossImage); }

void FightUI::EventAnim() { Warn(*eventImage); }

void FightUI::ShowNukeGuide() {
  nukeTips->SetActive(true);
  CallAfter(kNukeTipSeconds, &FightUI::CloseNukeGuide);
}

void FightUI::CloseNukeGuide() { nukeTips->SetActive(false); }

// Sets the nuke button by how the next nuke is paid for. Before the first use it is shown without
// the video icon even at a count of 0. With 2 in stock it shows the count box, and once the first
// is used and the stock is 0 it shows the video icon, and only while a video is ready. The dome's
// button is refreshed as well.
void FightUI::ShowUnke() {
  const int count = StoreData::NukeCount();
  const bool firstUsed = GameData::NuclearFirst() == 1;
  const bool byVideo = firstUsed && count == 0;
  nuclearVideoIcon->SetActive(byVideo);
  nuclearCountBox->SetActive(count > 0);
  nuclearCountText->text = fmt::format("{}", count);
  nuclearBtn->SetActive(!byVideo || ZOManager::Instance().IsADReady(kNukeVideo));
  IronCurtainBtn->SetActive(ZOManager::Instance().IsADReady(kDomeVideo));
}

void FightUI::CardLight() {
  for (Node* button : box->Children()) button->Require<UpgradeBtn>().FootManLight();
}

void FightUI::CloseLight() {
  for (Node* button : box->Children()) button->Require<UpgradeBtn>().CloseLight();
}

void FightUI::ClearArrowBox() {
  // Clearing the field's markers also ends a dome that is still up.
  CloseIronCurtain();
  for (const Ref<Node>& marker : arrowBox->ChildRefs()) {
    if (marker) marker->Destroy();
  }
}

void FightUI::CloseIronCurtain() {
  // The dome may be ended early, by ClearArrowBox, as well as by its timer. A timer left running
  // would cut short the next dome.
  CancelCall(&FightUI::CloseIronCurtain);
  IronCurtainVfx->SetActive(false);
  FightManager::Instance().isIronCurtain = false;
  IronCurtainBtn->SetActive(ZOManager::Instance().IsADReady(kDomeVideo));
}

void FightUI::UpdateUI() {
  const bool tall = Screen::Instance().Tallness() > kTallHud;
  box->GetRect().SetAnchoredPosition(tall ? kTallDeck : kDeck);
  heroBox->GetRect().SetAnchoredPosition(tall ? kTallHero : kHero);
}

void FightUI::InitHeroBox(int heroBattleCard) {
  if (heroBattleCard == kNoCard) return;
  SkillManager& skills = *SkillManager::Instance();
  // Must come first: the commander and skill rows read below are taken from the manager after this
  // call.
  skills.InitSkill();
  ShowPicture(*heroIcon, skills.commonderVO->IconName);
  if (skills.commanderSkillVO_1 != nullptr) ShowPicture(*skill1Icon, skills.commanderSkillVO_1->SkillIcon + "_fight");
  // A second skill needs both an id other than -1 and a row that was found; otherwise its button
  // is hidden and its picture left alone.
  const bool second = skills.commonderVO->Skill2 != -1 && skills.commanderSkillVO_2 != nullptr;
  skill2Btn->SetActive(second);
  if (second) ShowPicture(*skill2Icon, skills.commanderSkillVO_2->SkillIcon + "_fight");
}

void FightUI::CheckGuide() {
  constexpr float kGuideDelay = 0.5F;
  // The upgrade lesson ends at the next fight, whichever road led to it.
  if (GuideData::GuideUpgrade() == 6) GuideController::Instance().ShowUpgradeGuide();
  // The first battle's drag hint also greets a fight begun after the game was closed during it.
  const int count = GuideData::GuideCount();
  if (count == 0 || count == 1) {
    backBtn->SetActive(false);
    GuideData::SetGuideCount(1);
    GuideController::Instance().ShowGuide();
  }
  if (GuideData::GuideMall() == 6) {
    // The step moves on before the delay, so another fight does not schedule the lesson again, and
    // ShowGuide runs only if it still finds 7.
    GuideData::SetGuideMall(7);
    CallAfter(kGuideDelay, &FightUI::ShowGuide);
  }
  if (GuideData::GuideHero() == 6) {
    // The lesson counts as done once it is scheduled, so it is not scheduled again even if the
    // player leaves within the half second.
    GuideData::SetGuideHero(GuideData::kDone);
    CallAfter(kGuideDelay, &FightUI::ShowHeroGuide);
  }
}

void FightUI::ShowGuide() {
  if (GuideData::GuideMall() != 7) return;
  // The new card waits in the second button; should the deck have changed since, the lesson points at a card that
  // is there, and ends when there is none to press.
  MainCanvas& canvas = *MainCanvas::Instance();
  constexpr int kNewCardSlot = 1;
  Node* target = nullptr;
  for (Node* button : canvas.btnBox->Children()) {
    if (!button->IsActive() || button->Require<UpgradeBtn>().card == nullptr) continue;
    // The first usable button is the fallback, and the one at index 1 replaces it. With cards at
    // 0, 1 and 2 the target is 1; with cards only at 2 and 3 it is 2.
    if (target == nullptr || button->SiblingIndex() == kNewCardSlot) target = button;
  }
  if (target == nullptr) {
    GuideData::SetGuideMall(GuideData::kDone);
    return;
  }
  GuideController::Instance().GuideClick(*target, Vec3(0));
}

void FightUI::ShowHeroGuide() {
  constexpr float kTipSeconds = 3;
  skillTips->SetActive(true);
  CallAfter(kTipSeconds, &FightUI::CloseHeroGuide);
}

void FightUI::CloseHeroGuide() { skillTips->SetActive(false); }

void FightUI::OnFrame() {
  const FightManager& fight = FightManager::Instance();
  // While the fight is paused, not yet started or without a hero, the masks keep their last fill.
  if (fight.isPau || !fight.isFightStart || GameData::HeroBattleCard() == kNoCard) return;
  const Ref<SkillManager> skills = SkillManager::Instance();
  const Ref<CommanderBox> commander = CommanderBox::Instance();
  if (!skills || !commander || skills->commanderSkillVO_1 == nullptr) return;
  const CommanderSkillVO* second = skills->commanderSkillVO_2;
  if (commander->isCommanderDead) {
    commanderCDMask->fillAmount = commander->RespawnTime > 0 ? commander->reTime / commander->RespawnTime : 0;
    // With the commander dead both skills are fully covered, whatever their own cooldowns say.
    skill1CDMask->fillAmount = 1;
    if (second != nullptr) skill2CDMask->fillAmount = 1;
    return;
  }
  // With 3 seconds left of a 12 second cooldown the mask covers 0.25; a cooldown of 0 gives 0
  // instead of a division by zero.
  const auto share = [](float left, int cd) { return cd > 0 ? left / static_cast<float>(cd) : 0; };
  skill1CDMask->fillAmount = share(skills->SkillCD_1, skills->commanderSkillVO_1->CD);
  if (second != nullptr) skill2CDMask->fillAmount = share(skills->SkillCD_2, second->CD);
}

void FightUI::NuclearClick() {
  // The first nuke and those in stock open the nuke's pop-up at once, and only an empty stock
  // after the first use asks for a video. Nothing is taken from the stock here.
  if (GameData::NuclearFirst() != 0 && StoreData::NukeCount() <= 0) {
    PluginManager::Instance().ShowRewardsAd(kNukeVideo, {this, &FightUI::OnNukeVideo});
    return;
  }
  Make(kNukeTarget, &MainCanvas::Instance()->GetNode());
  ShowUnke();
}

void FightUI::OnNukeVideo(bool watched) {
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  Make(kNukeTarget, &MainCanvas::Instance()->GetNode());
  PluginManager::Instance().Event_AdsPos("nuclear");
}

void FightUI::IronCurtainClick() { PluginManager::Instance().ShowRewardsAd(kDomeVideo, {this, &FightUI::OnDomeVideo}); }

void FightUI::OnDomeVideo(bool watched) {
  // A dome that is up keeps its end until a video succeeds, so a failed one leaves it to end at its own time.
  if (!watched) {
    GlobalGameTip::ShowNoAdsTip();
    return;
  }
  PluginManager::Instance().Event_AdsPos("dome");
  IronCurtainVfx->SetActive(true);
  FightManager::Instance().isIronCurtain = true;
  // A second video restarts the full time. If the dome lasts 10 seconds and is renewed after 6, it
  // ends at 16; with the old timer left in place it would end at 10.
  CancelCall(&FightUI::CloseIronCurtain);
  CallAfter(GloBalModel::Value(Enums::GlobalNum::IronCurtainDuration), &FightUI::CloseIronCurtain);
  TaskModel::GetInstance().AddTaskCount(TaskType::UseDome, 1, true);
  ShowUnke();
}

void FightUI::BackClick() {
  if (!FightManager::Instance().isFightEvent) {
    // A level is left without a question, whereas leaving an event has to be confirmed.
    Back(true);
    return;
  }
  const LocalizationControl& texts = LocalizationControl::Instance();
  AlertPop::Show(texts.GetString("ui_challenge_event1tips_title"), texts.GetString("ui_challenge_event1tips_content"),
                 {this, &FightUI::Back});
  // The fight stands still while the question is open, and Back starts time again whichever answer
  // it is given.
  Time::SetScale(0);
}

void FightUI::Back(bool isBack) {
  // This comes before the early return, since a player who chooses to stay needs time running
  // again too.
  Time::SetScale(1);
  MainCanvas& canvas = *MainCanvas::Instance();
  canvas.homeUI->UpdateUI();
  if (!isBack) return;
  FightManager::Instance().EndFight(false);
  if (const Ref<SkillManager> skills = SkillManager::Instance()) skills->CloseSkill();
  if (const Ref<SceneArrangementBox> field = SceneArrangementBox::Instance()) field->ClearBox();
  SetActive(false);
  canvas.homeUI->SetActive(true);
  if (const Ref<StrongholdEntity> headquarters = EntityManager::Instance().strongHold) headquarters->InitStro();
  // Drops the lessons still waiting and the back button's delayed return, which would otherwise
  // fire after the fight has been left.
  CancelCalls();
  // The tips would have closed themselves; with their ends cancelled they would stay up in the next fight.
  CloseNukeGuide();
  CloseHeroGuide();
}

// The cooldown is not tested here: the masks only display it, and the click goes straight to the
// manager.
void FightUI::UseSkill_1() { SkillManager::Instance()->UseSkill_1(); }

void FightUI::UseSkill_2() { SkillManager::Instance()->UseSkill_2(); }

}  // namespace ink
