/*
 * Fills and runs the pop-up for one commander. The opener calls InitUI, which stores the rows,
 * writes the texts, puts the model on the stage and draws the figures through UpdateUI;
 * OnFirstFrame then connects the buttons and picks them by the lock flag InitUI has set. UpdateUI
 * takes level, copies and coins from the save by way of ReadRows, so UpGradeClick only has to
 * write the save and call it again. The buttons that leave the pop-up end in CloseClick, which
 * refreshes the home screen's parts and destroys the nodes.
 */
#include "home/hero_popup.h"

#include <fmt/format.h>

#include "battle/field/commander_box.h"
#include "battle/field/defence_boxes.h"
#include "battle_ui/main_canvas.h"
#include "core/audio/audio_manager.h"
#include "core/localization/localization_control.h"
#include "core/localization/localization_text.h"
#include "core/message_center.h"
#include "core/notch.h"
#include "core/widgets/alert_pop.h"
#include "core/widgets/global_game_tip.h"
#include "data/save/game_data.h"
#include "home/cards/card_view.h"
#include "home/cards/rarity_look.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "home/home_ui.h"
#include "home/model_show_point.h"
#include "platform/host/input.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/plugin_manager.h"
#include "store/mall/store_ui.h"

namespace ink {
namespace {

constexpr const char* kModelFolder = "Entity/Commander/";
constexpr const char* kLevelKey = "ui_units_cards_level";
/// Units between a stat and its gain at the next level.
constexpr float kGainGap = 10;

// The number goes in as an argument of the key, so its place among the words is up to the
// translation.
std::string LevelText(int level) {
  return LocalizationControl::Instance().Format(kLevelKey, {fmt::format("{}", level)});
}

/// The entry of a row's list, or 0 past its end, so that a short row in the table reads as nothing rather than as a
/// fault.
int At(const std::vector<int>& values, std::size_t index) { return index < values.size() ? values[index] : 0; }

// Moves the node relative to where it stands, so a second call adds to the first; OnFirstFrame
// therefore does it once. A negative amount lowers the node, and null is passed over.
void Raise(Node* node, float units) {
  if (node == nullptr) return;
  Rect& rect = node->GetRect();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, units));
}

/// Sizes a stat to its text and puts its gain right after it.
void PlaceGain(Text& stat, Text& gain) {
  // The width is set first because the gain's place is worked out from it: a stat at x 100 that is
  // 60 wide puts its gain at 100 + 60 + 10 = 170. The gain keeps its own height on the screen.
  Rect& rect = stat.GetRect();
  rect.SetSize({stat.PreferredWidth(), rect.Size().y});
  Rect& after = gain.GetRect();
  after.SetAnchoredPosition({rect.AnchoredPosition().x + rect.Size().x + kGainGap, after.AnchoredPosition().y});
}

}  // namespace

// Has to run before the first frame, which reads the lock flag. Both rows are copied into members,
// so the caller's need not outlive the call; the backdrop is only referred to, and CloseClick
// destroys it.
void HeroPopup::InitUI(const CommanderUpgradeVO& _commanderUpgradeVO, const CommonderVO& _commonderVO, bool isLock,
                       Node* _bg) {
  commanderUpgradeVO = _commanderUpgradeVO;
  commonderVO = _commonderVO;
  _isLocked = isLock;
  Bg = _bg;
  mallBtn->SetActive(false);
  // A first look at the opener's level; UpdateUI below fetches both rows again for the saved
  // level. Either pointer may be null.
  commanderAvatarUpgradeVO = CommanderAvatarUpgradeModel::Instance().GetCommanderAvatarUpgradeByIdLevel(
      commonderVO.CardId, commanderUpgradeVO.Level);
  commanderAvatarUpgradeNextVO = CommanderAvatarUpgradeModel::Instance().GetCommanderAvatarUpgradeByIdLevel(
      commonderVO.CardId, commanderUpgradeVO.Level + 1);

  const LocalizationControl& texts = LocalizationControl::Instance();
  for (Text* each : {nameText.Get(), desText.Get(), sourceDesText.Get(), hpText.Get(), atkText.Get(), powerText.Get(),
                     titleText.Get(), LVText.Get(), stateText.Get(), FrameText.Get(), coinCostText.Get()}) {
    texts.SetTextFont(each);
  }
  nameText->text = texts.GetString(commonderVO.CardName);
  desText->text = texts.GetString(commonderVO.CommanderDes);
  sourceDesText->text = texts.GetString(commonderVO.SourceDes);

  // Drawn here from the opener's row, and again at the end of UpdateUI once ReadRows has put the
  // saved level's row in its place.
  ShowSkillLevels();
  // A second skill of -1 means the commander has only one.
  skill2Btn->SetActive(commonderVO.Skill2 != -1);

  // Read once for each opening. EquipClick relies on it to tell removing from equipping and then
  // closes the pop-up, so it is not refreshed there.
  isBattle = GameData::HeroBattleCard() == commonderVO.CardId;
  SetButtonSprite(*equipBtn, isBattle ? "Texture/remove" : "Texture/equipbutton");
  stateText->text = texts.GetString(isBattle ? "ui_cardinfo_removecard" : "ui_cardinfo_equipcard");

  UpdateUI();
  ModelShowPoint::Instance()
      ->ShowTowerModel(kModelFolder + commonderVO.ModelName, kModelSize)
      .SetLocalPosition(kModelPlace);

  const RarityLook rarity = RarityLook::Of(commonderVO.CardRarity);
  titleImage->color = rarity.color;
  titleText->text = texts.GetString(rarity.key);
}

void HeroPopup::InitCoinText() {
  diamCountText->text = fmt::format("{}", GameData::Diam());
  coinCountText->text = fmt::format("{}", GameData::Coin());
}

// Starts from the saved level and not from the stored row, because UpGradeClick raises the saved
// one and then redraws. If the table ended at level 10 and 12 were saved, the row would be that of
// level 10, the stats those of 10, and the next avatar row would be asked for at 11.
void HeroPopup::ReadRows() {
  const int level = GameData::GetCardLevel(commonderVO.CardId);
  const CommanderUpgradeModel& upgrades = CommanderUpgradeModel::Instance();
  const CommanderUpgradeVO* row = upgrades.GetCommanderUpgradeByIdLevel(level);
  // A level saved beyond the table stands at its last row, where nothing more can be bought.
  if (row == nullptr && !upgrades.Rows().empty() && level > upgrades.Rows().back().Level) row = &upgrades.Rows().back();
  // Without a row the one stored before stays, so the skills still have levels to read.
  if (row != nullptr) commanderUpgradeVO = *row;
  // The stats are those of the row stood at, which is the last one for a level beyond the table.
  const int shown = row != nullptr ? row->Level : level;
  const CommanderAvatarUpgradeModel& avatars = CommanderAvatarUpgradeModel::Instance();
  commanderAvatarUpgradeVO = avatars.GetCommanderAvatarUpgradeByIdLevel(commonderVO.CardId, shown);
  commanderAvatarUpgradeNextVO = avatars.GetCommanderAvatarUpgradeByIdLevel(commonderVO.CardId, shown + 1);
  // A negative rarity counts as 0, since the cast would otherwise turn -1 into a huge index.
  const auto rarity = static_cast<std::size_t>(std::max(commonderVO.CardRarity, 0));
  // One row serves all commanders of a level, and its cost lists are indexed by rarity. No row at
  // all gives -1, which UpdateUI draws as the last level and UpGradeClick refuses; a list too
  // short for the rarity gives 0.
  costCount = row != nullptr ? At(row->CardCost, rarity) : -1;
  coinCost = row != nullptr ? At(row->CoinCost, rarity) : 0;
}

// Redraws what an upgrade can change. ReadRows has to come before the rest, which works from the
// costs and avatar rows it sets.
void HeroPopup::UpdateUI() {
  InitCoinText();
  ReadRows();
  // Without an avatar row the three stats keep the text they had.
  if (commanderAvatarUpgradeVO != nullptr) {
    hpText->text = fmt::format("{}", commanderAvatarUpgradeVO->CardHP);
    atkText->text = fmt::format("{}", commanderAvatarUpgradeVO->CardAtk);
    powerText->text = fmt::format("{}", commanderAvatarUpgradeVO->Power);
  }
  const int level = GameData::GetCardLevel(commonderVO.CardId);
  const int copies = GameData::GetCardCount(commonderVO.CardId);
  FrameValue->sprite = Sprite::Load("Texture/jindutiaoneibuman");
  LVText->text = LevelText(level);
  // Before it is found, a commander has no level to show and no copies to count: the note says how to find it.
  LVText->GetNode().Parent()->SetActive(!_isLocked);
  FrameValue->GetNode().Parent()->SetActive(!_isLocked);
  lockNote->SetActive(_isLocked);
  WordUpgradeButton(*upGradeBtn, costCount == -1);
  if (costCount == -1) {
    SetButtonSprite(*upGradeBtn, "Texture/unupgradebutton");
    FrameValue->fillAmount = 1;
    FrameText->text = LocalizationControl::Instance().GetString("ui_units_cards_maxlevel");
    // The last level has no next row to gain from, and nothing more to pay.
    coinCostText->GetNode().Parent()->SetActive(false);
    hpAddText->SetActive(false);
    atkAddText->SetActive(false);
  } else {
    // Without a row for the next level there is no gain to show.
    const bool enough = copies >= costCount && commanderAvatarUpgradeNextVO != nullptr;
    // The button's look follows the copies alone. Missing coins show in the colour of the price
    // below, and pressing the button then brings up the dialog of UpGradeClick.
    SetButtonSprite(*upGradeBtn, copies >= costCount ? "Texture/upgradebutton" : "Texture/unupgradebutton");
    hpAddText->SetActive(enough);
    atkAddText->SetActive(enough);
    // A gain is the difference between two rows, so both are needed: 120 after 100 shows +20. The
    // stats were written above, so PlaceGain measures their new widths.
    if (enough && commanderAvatarUpgradeVO != nullptr) {
      hpAddText->text = fmt::format("+{}", commanderAvatarUpgradeNextVO->CardHP - commanderAvatarUpgradeVO->CardHP);
      atkAddText->text = fmt::format("+{}", commanderAvatarUpgradeNextVO->CardAtk - commanderAvatarUpgradeVO->CardAtk);
      PlaceGain(*hpText, *hpAddText);
      PlaceGain(*atkText, *atkAddText);
    }
    // The casts keep the fraction: 3 copies of 4 fill 0.75 of the bar, where whole numbers would
    // give 0. Spare copies beyond the cost stop at a full bar, and a cost of 0 fills it without a
    // division.
    FrameValue->fillAmount =
        costCount > 0 ? std::min(static_cast<float>(copies) / static_cast<float>(costCount), 1.F) : 1.F;
    FrameText->text = fmt::format("{}/{}", copies, costCount);
    coinCostText->GetNode().Parent()->SetActive(true);
    coinCostText->text = fmt::format("{}", coinCost);
    coinCostText->color = GameData::Coin() >= coinCost ? kEnoughCoins : kTooFewCoins;
  }
  ShowSkillLevels();
}

// Despite its name the one list holds the levels of both skills, the first at index 0 and the
// second at index 1. A skill whose row is not found keeps the icon and level it had.
void HeroPopup::ShowSkillLevels() {
  const CommanderSkillModel& skills = CommanderSkillModel::Instance();
  const std::vector<int>& levels = commanderUpgradeVO.SkillLevel1;
  if (const CommanderSkillVO* first = skills.GetCommanderSkillByIdLevel(commonderVO.Skill1, At(levels, 0))) {
    skill1Icon->sprite = atlas.Get(first->SkillIcon);
    skill1LVText->text = LevelText(first->SkillLevel);
  }
  if (const CommanderSkillVO* second = skills.GetCommanderSkillByIdLevel(commonderVO.Skill2, At(levels, 1))) {
    skill2Icon->sprite = atlas.Get(second->SkillIcon);
    skill2LVText->text = LevelText(second->SkillLevel);
  }
}

// A button with no image on its own node is left as it is.
void HeroPopup::SetButtonSprite(Button& button, const std::string& sprite) const {
  if (auto* face = button.GetNode().Get<Image>()) face->sprite = Sprite::Load(sprite);
}

void HeroPopup::OnFirstFrame() {
  if (HasNotch()) {
    // With a notch the top box goes down by 70 units and the buttons up by 85; without one the box
    // stays and the buttons go up by 5.
    Raise(topBox.Get(), -kTallTopDrop);
    for (Button* each : {equipBtn.Get(), upGradeBtn.Get(), mallBtn.Get()}) Raise(&each->GetNode(), kTallButtonRise);
  } else {
    for (Button* each : {equipBtn.Get(), upGradeBtn.Get(), mallBtn.Get()}) Raise(&each->GetNode(), kButtonRise);
  }
  CloseBtn->onClick.Connect(this, &HeroPopup::CloseClick);
  equipBtn->onClick.Connect(this, &HeroPopup::EquipClick);
  upGradeBtn->onClick.Connect(this, &HeroPopup::UpGradeClick);
  mallBtn->onClick.Connect(this, &HeroPopup::MallClick);
  skill1Btn->onClick.Connect(this, &HeroPopup::Skill1TipsClick);
  skill2Btn->onClick.Connect(this, &HeroPopup::Skill2TipsClick);
  desBtn->onClick.Connect(this, &HeroPopup::DesTipsClick);
  // A commander that is not owned can be neither equipped nor upgraded, so the store button, which
  // InitUI hid, stands in for both. The commander lesson is not moved on in that case and waits
  // for one that is owned.
  if (_isLocked) {
    equipBtn->SetActive(false);
    upGradeBtn->SetActive(false);
    mallBtn->SetActive(true);
  } else if (GuideData::GuideHero() == 3) {
    // The commander lesson points at the equip button from above the preview, which covers the pop-up.
    GuideData::SetGuideHero(4);
    GuideController& overlay = GuideController::Instance();
    // The overlay goes under the stage's canvas and is put at its origin, because the local place
    // it had belonged to another parent. Without a stage it stays where it was and still points at
    // the button.
    if (const Ref<ModelShowPoint> stage = ModelShowPoint::Instance(); stage && stage->can) {
      overlay.GetNode().SetParent(&stage->can->GetNode(), Keep::Local);
      overlay.GetNode().SetLocalPosition(Vec3(0));
    }
    overlay.GuideClick(equipBtn->GetNode(), Vec3(0));
  }
  // The backdrop beneath already hides the home screen, so the mask only takes the touches.
  UIPopAnim::Show(*mask, *container, block.Get(), {}, 0);
}

void HeroPopup::OnFrame() {
  // A press anywhere closes the tips; a tip's own button opens it again as it is released.
  if (!Input::Pressed()) return;
  if (skillTips->IsActive()) skillTips->SetActive(false);
  if (desTips->IsActive()) desTips->SetActive(false);
}

// Has three outcomes: with copies and coins enough the upgrade is made, with too few coins the
// dialog offers the store, and with only the copies short nothing happens.
void HeroPopup::UpGradeClick() {
  const int id = commonderVO.CardId;
  const int copies = GameData::GetCardCount(id);
  const int coins = GameData::Coin();
  // The -1 of the last level is below any count of copies, so the first comparison would let it
  // through; it has to be ruled out by itself.
  if (copies >= costCount && costCount != -1 && coins >= coinCost) {
    AudioManager::Instance().PlaySoundEffect("Sound/CommanderUpgrade", 1);
    const int level = GameData::GetCardLevel(id) + 1;
    GameData::SetCardLevel(id, level, true);
    // Both prices still belong to the level just left, because UpdateUI, which replaces them, runs
    // last. With 7 copies and a cost of 5, 2 remain.
    GameData::SetCardCount(id, copies - costCount);
    ModelShowPoint::Instance()->UPGread();
    GameData::SetCoin(coins - coinCost);
    PluginManager& sdk = PluginManager::Instance();
    // One event is common to all commanders; the other has the card's id in its name and carries
    // the level just reached.
    sdk.CustomEvent("commander_level_up");
    sdk.CustomEvent(fmt::format("commander_{}_level_up", id), {{"Level", fmt::format("{}", level)}});
    UpdateUI();
    return;
  }
  // Too few copies with coins enough: the bar tells why.
  if (coins >= coinCost) return;
  const LocalizationControl& texts = LocalizationControl::Instance();
  // Placed under the stage's canvas for the reason given in MallClick. The answer arrives in
  // OnCoinDialog.
  AlertPop& dialog =
      AlertPop::ShowUnder(&ModelShowPoint::Instance()->can->GetNode(), texts.GetString("ui_pop_cointips_title"),
                          texts.GetString("ui_pop_cointips_content"), {this, &HeroPopup::OnCoinDialog});
  dialog.SetOneButton();
  dialog.txtYes->fontSize = kDialogYesSize;
  texts.SetTextFont(dialog.txtYes.Get());
  dialog.txtYes->text = texts.GetString("ui_pop_btn_gotostore");
  // The dialog's button keeps its text in the player's language, so it is told the new one.
  if (auto* follow = dialog.txtYes->GetNode().Get<LocalizationText>()) {
    follow->id = "ui_pop_btn_gotostore";
    follow->defaultFontSize = static_cast<int>(kDialogYesSize);
    follow->Refresh();
  }
}

// A no leaves the pop-up open. After a yes the store page is made first, and CloseClick comes last
// because it destroys this node.
void HeroPopup::OnCoinDialog(bool yes) {
  if (!yes) return;
  Make<StoreUI>("UI/MallPage", &MainCanvas::Instance()->GetNode()).ShowCoin();
  MessageCenter::Instance().Send(MessageName::ClosePop);
  CloseClick();
}

// Works as a switch: for the commander already in the deck it stores -1, meaning none, and
// otherwise this card replaces the stored one. The save is written before CloseClick so that
// everything refreshed there comes after the change.
void HeroPopup::EquipClick() {
  GameData::SetHeroBattleCard(isBattle ? -1 : commonderVO.CardId);
  CloseClick();
  MessageCenter::Instance().Send(MessageName::Update_CardBoxUI);
}

void HeroPopup::MallClick() {
  // Asks the store's lesson and not the player's level. Until the lesson is done the press only
  // brings a toast and the pop-up stays open.
  if (GuideData::GuideStore() != GuideData::kDone) {
    // The stage draws the model over the root canvas, so the toast goes on the stage's own canvas to be read.
    GlobalGameTip& tip = GlobalGameTip::ShowKey("ui_mainpage_tips_mallpageuplocktips");
    tip.GetNode().SetParent(&ModelShowPoint::Instance()->can->GetNode(), Keep::Local);
    return;
  }
  Make("UI/MallPage", &MainCanvas::Instance()->GetNode());
  MessageCenter::Instance().Send(MessageName::ClosePop);
  CloseClick();
}

void HeroPopup::DesTipsClick() { desTips->SetActive(!desTips->IsActive()); }

// Both skills share one tip node, so after filling it the tip is moved to the height of the skill
// pressed; its x is kept.
void HeroPopup::Skill1TipsClick() {
  ShowSkillTips(0);
  Rect& rect = skillTips->GetRect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, kSkill1TipY});
}

void HeroPopup::Skill2TipsClick() {
  ShowSkillTips(1);
  Rect& rect = skillTips->GetRect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, kSkill2TipY});
}

// The index picks the skill and also its entry in the level list, so the two must stay in the same
// order. If no row is found the tip is not opened.
void HeroPopup::ShowSkillTips(int i) {
  const int skill = i == 0 ? commonderVO.Skill1 : commonderVO.Skill2;
  const CommanderSkillVO* row = CommanderSkillModel::Instance().GetCommanderSkillByIdLevel(
      skill, At(commanderUpgradeVO.SkillLevel1, static_cast<std::size_t>(i)));
  if (row == nullptr) return;
  skillTips->SetActive(true);
  const LocalizationControl& texts = LocalizationControl::Instance();
  skillNameText->text = texts.GetString(row->SkillName);
  desNameText->text = texts.Format(row->SkillDes, {fmt::format("{}", row->SkillDesPlaceholder)});
  value1Text->text = fmt::format("{}", At(row->Param, 0));
  if (!row->ParamIcon.empty()) value1Icon->sprite = atlas.Get(row->ParamIcon[0]);
  value3Text->text = fmt::format("{}", row->CD);
  // Hidden first, because the shared tip may still show the second value of the other skill.
  value2Icon->SetActive(false);
  value2Text->SetActive(false);
  // There is room for one more value, so the loop stops at the first later parameter that has an
  // icon. If the second icon is empty and the third is not, k ends at 2 and the third value stands
  // beside its own icon.
  for (std::size_t k = 1; k < row->ParamIcon.size(); ++k) {
    if (row->ParamIcon[k].empty()) continue;
    value2Icon->sprite = atlas.Get(row->ParamIcon[k]);
    value2Icon->SetActive(true);
    value2Text->SetActive(true);
    value2Text->text = fmt::format("{}", At(row->Param, k));
    break;
  }
}

// The save is written first, then the listeners, the field's boxes and the dots are refreshed, and
// the nodes go last. A commander that is not owned skips the save and the dots. The commander box
// and the home screen are passed over when absent, but the preview stage has to be there.
void HeroPopup::CloseClick() {
  const bool owned = !_isLocked;
  if (owned) GameData::SetShowCardcount(commonderVO.CardId);
  const MessageCenter& messages = MessageCenter::Instance();
  messages.Send(MessageName::Update_UI);
  messages.Send(MessageName::Update_CardBoxUI);
  messages.Send(MessageName::OpenScroll, MessageData(true));
  InitDefences();
  if (const Ref<CommanderBox> box = CommanderBox::Instance()) box->InitBox();
  ModelShowPoint::Instance()->ClearModel(kModelLinger);
  if (owned) {
    if (const Ref<MainCanvas> canvas = MainCanvas::Instance(); canvas && canvas->homeUI) canvas->homeUI->ShowRed();
  }
  // The backdrop came from the opener and is not part of this node, so it needs its own call.
  if (Bg) Bg->Destroy();
  GetNode().Destroy();
}

}  // namespace ink
