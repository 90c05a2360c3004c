/*
 * Runs the pop-up for one troop or base card, from the first drawing through upgrades to closing.
 * A set-up copies the card and the cost of its next level into cardVO and costCount, which the
 * drawing and the button handlers then work from, while levels, copies and deck slots are read
 * from the save each time. An upgrade writes the save and runs the set-up again with the next
 * level's row. Equipping changes the deck and closes, and closing tells the other views to redraw.
 * The set-ups and the upgrade handler also move the guide lessons on.
 */
#include "home/cards/card_popup.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "battle/field/defence_boxes.h"
#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/message_center.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "home/cards/card_view.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_particles.h"

namespace ink {
namespace {

constexpr const char* kLevelKey = "ui_units_cards_level";

/// The first deck slot that holds the card, or -1.
int DeckSlotOf(int id) {
  // Empty slots hold -1, so DeckSlotOf(-1) finds the first free slot; EquipClick relies on this.
  for (int slot = 0; slot < GameData::kDeckSlots; ++slot) {
    if (GameData::GetBattleCard(slot) == id) return slot;
  }
  return -1;
}

/// A stat with a fixed number of decimals, halves rounding away from zero as a player reads them: 1.25 shows as
/// "1.3" and 2.5 as "3", where the nearest-even rule would show "1.2" and "2".
std::string Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
}

/// Attacks a second, with one decimal; a card that never attacks shows "0".
std::string AttacksPerSecond(float secondsBetween) {
  // The table gives the time between attacks, so 0.5 shows as "2.0", and 4 gives 0.25 and shows as
  // "0.3". The test for 0 also keeps the division from running on it.
  return secondsBetween == 0 ? "0" : Rounded(1 / secondsBetween, 1);
}

}  // namespace

Popup& Popup::Open() { return Make<Popup>("UI/Popup", &MainCanvas::Instance()->GetNode()); }

void Popup::OnFirstFrame() {
  PlayOpening();
  CloseBtn->onClick.Connect(this, &Popup::CloseClick);
  equipBtn->onClick.Connect(this, &Popup::EquipClick);
  upGradeBtn->onClick.Connect(this, &Popup::UpGradeClick);
  mallBtn->onClick.Connect(this, &Popup::MallClick);
}

void Popup::OnPhysicsStep() {
  // UpdateUI clears the flag once no upgrade is possible, which stops the bobbing.
  if (isCanUpLevel) BobArrow(FrameArrow->GetNode(), kBob);
}

void Popup::ShowCard(int cardId, int cost, int power) {
  // The copy outlives the set-up: the click handlers take the card's id from it. An unknown id
  // leaves cardVO as it was.
  if (const CardVO* card = CardModel::Instance().GetCardById(cardId)) cardVO = *card;
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(nameText.Get());
  texts.SetTextFont(desText.Get());
  nameText->text = texts.GetString(cardVO.CardName);
  desText->text = texts.GetString(cardVO.UnitDes);
  CardIcon->sprite = atlas.Get(cardVO.IconName);
  ColorIcon->sprite = atlas.Get(fmt::format("ColorBG_{}", cardVO.CardRarity));
  LevelColor->sprite = atlas.Get(fmt::format("Color_{}", cardVO.CardRarity));
  // These three lines show the state of an owned card. ShowLocked reverses them, so it has to run
  // after ShowCard.
  LevelColor->SetActive(true);
  progress->SetActive(true);
  lockNote->SetActive(false);
  // UpdateUI compares the saved copies with this cost, so both set-ups call ShowCard first.
  costCount = cost;
  powerText->text = fmt::format("{}", power);
}

void Popup::ShowLocked() {
  equipBtn->SetActive(false);
  upGradeBtn->SetActive(false);
  mallBtn->SetActive(true);
  LevelColor->SetActive(false);
  // Copies toward a level mean nothing before the card is found.
  progress->SetActive(false);
  lockNote->SetActive(true);
}

void Popup::FitStats(int shown) {
  // A lone stat stands in the middle; the pop-up is as tall as its rows of stats, so no empty stretch is left.
  constexpr int kColumns = 2;
  normalPanel->Require<GridLayout>().columns = shown == 1 ? 1 : kColumns;
  // Rounds up to whole rows: 3 stats give (3 + 1) / 2 = 2 rows and the full height of 1010, while
  // 1 stat gives 1 row and 1010 - 90 = 920.
  const int rows = (shown + kColumns - 1) / kColumns;
  Rect& frame = container->GetRect();
  frame.SetSize({frame.Size().x, kTallest - static_cast<float>(kMostStatRows - rows) * kStatRowPitch});
}

void Popup::InitUI(const BaseCardUpgradeVO& baseCardUpgradeVO, bool isLock) {
  // Tells UpGradeClick to look for the next level in the base card table.
  isBase = true;
  equipBtn->SetActive(false);
  mallBtn->SetActive(false);
  Node& upgrade = upGradeBtn->GetNode();
  // With the equip button hidden, the upgrade button moves to x = 0; its height and depth stay.
  upgrade.SetLocalPosition({0, upgrade.LocalPosition().y, upgrade.LocalPosition().z});
  ShowCard(baseCardUpgradeVO.CardId, baseCardUpgradeVO.CardLevelupRequires, baseCardUpgradeVO.Power);
  UpdateUI();

  const BaseCardUpgradeVO& row = baseCardUpgradeVO;
  if (row.CardId == kInkCard) {
    ShowInk();
    volText->text = fmt::format("{}", row.InkVolume);
    regeText->text = fmt::format("{}", row.InkRegenration);
  } else {
    ShowNormal();
    hpText->text = fmt::format("{}", row.CardHP);
    atkText->text = fmt::format("{}", row.CardAtk);
    rangeText->text = fmt::format("{}", row.CardRange);
    speedText->text = AttacksPerSecond(row.CardAtkSpd);
  }
  const bool headquarters = row.CardId == kHeadquartersCard;
  hpPanel->SetActive(headquarters);
  atkPanel->SetActive(!headquarters);
  rangePanel->SetActive(!headquarters);
  speedPanel->SetActive(!headquarters);
  inkCostPanel->SetActive(false);
  // The count has to match the panels shown: ink has volume and regeneration, the headquarters
  // only its health, and other base cards have attack, range and speed.
  FitStats(row.CardId == kInkCard ? 2 : headquarters ? 1 : 3);
  if (isLock) ShowLocked();
}

void Popup::InitUI(const TroopCardUpgradeVO& troopCardUpgradeVO, bool isLock) {
  const TroopCardUpgradeVO& row = troopCardUpgradeVO;
  rangePanel->SetActive(false);
  mallBtn->SetActive(false);
  isBase = false;
  ShowCard(row.CardId, row.CardLevelupRequires, row.Power);
  // The test for kNoUpgrade comes first, because a cost of -1 would be met by any number of
  // copies.
  const bool canUpgrade = costCount != kNoUpgrade && GameData::GetCardCount(row.CardId) >= costCount;
  if (canUpgrade && GuideData::GuideUpgrade() == kUpgradeStep) {
    // Moves the lesson from step 2 to 3, so the set-up that follows an upgrade does not point at
    // this button again. Step 3 is what UpGradeClick looks for.
    GuideData::SetGuideUpgrade(kUpgradeStep + 1);
    PointLessonAt(upGradeBtn->GetNode());
  }

  const LocalizationControl& texts = LocalizationControl::Instance();
  // Decides the button's picture and label here, and later whether EquipClick removes the card or
  // adds it.
  isBattle = DeckSlotOf(row.CardId) != -1;
  SetButtonSprite(*equipBtn, isBattle ? "Texture/remove" : "Texture/FightBtn");
  texts.SetTextFont(stateText.Get());
  stateText->text = texts.GetString(isBattle ? "ui_cardinfo_removecard" : "ui_cardinfo_equipcard");

  UpdateUI();
  ShowNormal();
  hpText->text = fmt::format("{}", row.CardHP);
  atkText->text = fmt::format("{}", row.CardAtk);
  inkCostText->text = Rounded(row.InkConsume, 0);
  speedText->text = AttacksPerSecond(row.CardAtkSpd);
  FitStats(4);
  if (isLock) {
    ShowLocked();
  } else if (GuideData::GuideMall() == kEquipStep) {
    // Moves this lesson from step 3 to 4. A locked card leaves the step alone, so the lesson waits
    // for a card whose equip button is visible.
    GuideData::SetGuideMall(kEquipStep + 1);
    PointLessonAt(equipBtn->GetNode());
  }
}

void Popup::UpdateUI() {
  const LocalizationControl& texts = LocalizationControl::Instance();
  texts.SetTextFont(LVText.Get());
  const int copies = GameData::GetCardCount(cardVO.CardId);
  isCanUpLevel = DrawCardProgress(*FrameValue, *FrameArrow, *FrameText, copies, costCount);
  const bool enough = costCount != kNoUpgrade && copies >= costCount;
  SetButtonSprite(*upGradeBtn, enough ? "Texture/upgradebutton" : "Texture/unupgradebutton");
  WordUpgradeButton(*upGradeBtn, costCount == kNoUpgrade);
  if (!isCanUpLevel) {
    Node& arrow = FrameArrow->GetNode();
    // Bobbing may have stopped at any height, so the arrow goes back to y = 0.
    arrow.SetLocalPosition({arrow.LocalPosition().x, 0, arrow.LocalPosition().z});
  }
  LVText->text = texts.Format(kLevelKey, {fmt::format("{}", GameData::GetCardLevel(cardVO.CardId))});
}

void Popup::ShowInk() {
  inkPanel->SetActive(true);
  normalPanel->SetActive(false);
}

void Popup::ShowNormal() {
  inkPanel->SetActive(false);
  normalPanel->SetActive(true);
}

void Popup::UpGradeClick() {
  const int id = cardVO.CardId;
  const int copies = GameData::GetCardCount(id);
  // The button can be pressed even when it looks disabled, so the cost is tested again against the
  // saved copies.
  if (costCount == kNoUpgrade || copies < costCount) {
    GlobalGameTip::ShowKey("notice_getcardinstore");
    return;
  }
  for (const Ref<UiParticles>& burst : levelUpParticle->GetAllInChildren<UiParticles>()) burst->Play();
  AudioManager::Instance().PlaySoundEffect("Sound/CardUpgrade", 1);
  const int level = GameData::GetCardLevel(id) + 1;
  // The save is written before InitUI, which reads the new level and copies from it. With 12
  // copies and a cost of 10, level 3 becomes 4 and 2 copies remain; InitUI then sets costCount to
  // the cost of the next level.
  GameData::SetCardLevel(id, level, true);
  GameData::SetCardCount(id, copies - costCount);
  if (isBase) {
    if (const BaseCardUpgradeVO* row = BaseCardUpgradeModel::Instance().GetBaseCardUpgradeByIdLevel(id, level)) {
      InitUI(*row, false);
    }
    // One list serves all base cards, so it also names texts whose panels are hidden for this
    // card.
    Pulse({hpText.Get(), atkText.Get(), rangeText.Get(), speedText.Get(), volText.Get(), regeText.Get()});
    return;
  }
  // Only troop cards get here, as base cards have returned above. Step 3 means the lesson was
  // pointing at the upgrade button; it now moves to 4 and points at the close button.
  if (GuideData::GuideUpgrade() == kUpgradeStep + 1) {
    GuideData::SetGuideUpgrade(kUpgradeStep + 2);
    PointLessonAt(CloseBtn->GetNode());
  }
  if (const TroopCardUpgradeVO* row = TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, level)) {
    InitUI(*row, false);
  }
  Pulse({hpText.Get(), atkText.Get(), inkCostText.Get(), speedText.Get()});
}

void Popup::Pulse(std::initializer_list<Text*> texts) {
  for (Text* text : texts) {
    Node& node = text->GetNode();
    // A second upgrade may come in the middle of a pulse. Stopping the old tweens and going back
    // to scale 1 lets the new pulse start from the normal size.
    Tween::StopAll(node);
    node.SetLocalScale(Vec3(1));
    Tween::Sequence(node, {Tween::Scale(node, kStatPulse, kPulseUp), Tween::Scale(node, 1, kPulseDown)});
  }
}

void Popup::EquipClick() {
  const int id = cardVO.CardId;
  if (isBattle) {
    // The slot is looked up by card id and set to -1 before the deck is sorted, since sorting may
    // move cards between slots.
    GameData::SetBattleCard(DeckSlotOf(id), -1);
    GameData::SetDefaultHole(id);
    GameData::SortBattleCard();
    CloseClick();
  } else if (const int slot = DeckSlotOf(-1); slot != -1) {
    // The deck is changed before CloseClick, whose messages make the grids compare their cards
    // with it. With a full deck the pop-up stays open.
    GameData::SetBattleCard(slot, id);
    CloseClick();
  } else {
    GlobalGameTip::ShowKey("notice_battledeckfull");
  }
  MessageCenter::Instance().Send(MessageName::Update_CardBoxUI);
}

void Popup::MallClick() {
  // Until the store lesson is done, a tap only shows a tip and leaves the pop-up open.
  if (GuideData::GuideStore() != GuideData::kDone) {
    GlobalGameTip::ShowKey("ui_mainpage_tips_mallpageuplocktips");
    return;
  }
  Make("UI/MallPage", &MainCanvas::Instance()->GetNode());
  MessageCenter::Instance().Send(MessageName::ClosePop);
  CloseClick();
}

void Popup::CloseClick() {
  const bool owned = GameData::GetCardLevel(cardVO.CardId) != 0;
  // Marks an owned card as looked at, before the messages and ShowRed below. CardRules::WantsLook
  // reads the same count, and 0 there means the card still asks for attention.
  if (owned) GameData::SetShowCardcount(cardVO.CardId);
  const MessageCenter& messages = MessageCenter::Instance();
  messages.Send(MessageName::Update_UI);
  messages.Send(MessageName::Update_CardBoxUI);
  messages.Send(MessageName::OpenScroll, MessageData(true));
  InitDefences();
  if (owned) {
    if (const Ref<MainCanvas> canvas = MainCanvas::Instance(); canvas && canvas->homeUI) canvas->homeUI->ShowRed();
  }
  // Comes last, because the steps above still use this pop-up's members.
  GetNode().Destroy();
}

void Popup::SetButtonSprite(Button& button, const char* sprite) const {
  // A button without an Image on its own node keeps its look.
  if (auto* face = button.GetNode().Get<Image>()) face->sprite = Sprite::Load(sprite);
}

}  // namespace ink
