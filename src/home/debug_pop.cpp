/*
 * Connects the panel's buttons and switches to the save data, the table settings and the live
 * scene objects. Typed values pass through ParseCount or ParseFactor first, and a rejected one
 * leaves both the data and the panel as they were. A level jump or a grant closes the panel when
 * it succeeds, while the coin button, the factor and the switches leave it open.
 */
#include "home/debug_pop.h"

#include <charconv>
#include <cmath>
#include <string>

#include "battle/field/scene_arrangement_box.h"
#include "battle_ui/main_canvas.h"
#include "core/math/saturate.h"
#include "data/cards/card_model.h"
#include "data/cards/commander_models.h"
#include "data/save/game_data.h"
#include "home/custom_cursor.h"
#include "home/level_box_anim.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text.h"
#include "sdk/ab_test.h"
#include "sdk/ddna_util.h"
#include "sdk/zo_manager.h"

namespace ink {

std::optional<int> DebugPop::ParseCount(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12" gives 12, but "12a" stops early, " 12" and "+12" fail at
  // the first character, and a number too large for an int reports an error.
  if (text.empty() || error != std::errc() || stop != end || value <= 0) return std::nullopt;
  return value;
}

std::optional<float> DebugPop::ParseFactor(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars also reads "inf" and "nan" as numbers, so the finite check has to turn them away;
  // "0.5" and "1e3" pass.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

void DebugPop::OnFirstFrame() {
  // The panel's backdrop stays away in the start-up scene, which has its own.
  if (Scene::Instance().ActiveIndex() == 0) {
    if (Node* backdrop = container->Find("Image")) backdrop->SetActive(false);
  }
  // A build without analytics has no id to show.
  const std::string_view id = DDNAUtil::GetDDNAUserId();
  userId->text = id.empty() ? std::string(kNoId) : std::string(id);
  LevelBtn->onClick.Connect(this, &DebugPop::ChangeLevel);
  CardBtn->onClick.Connect(this, &DebugPop::GetCard);
  commanderBtn->onClick.Connect(this, &DebugPop::GetCommander);
  CoinBtn->onClick.Connect(this, &DebugPop::GetCoin);
  applyBtn->onClick.Connect(this, &DebugPop::OnApply);
  LevelInput->SetValue(std::to_string(GameData::CurrentLevel()));

  // Set before listening, so that showing the switches changes nothing.
  toggle1->SetOn(ABTest::Config().bonusLevelDiffculty == 1);
  toggle1->onValueChanged.Connect(this, &DebugPop::OnBonusTable);
  toggle3->SetOn(ABTest::FixedConfig().specialLevel == 1);
  toggle3->onValueChanged.Connect(this, &DebugPop::OnLevelTable);
  const Ref<CustomCursor> cursor = CustomCursor::Instance();
  // With no marker in the scene the switch shows off, and flipping it has no effect.
  customCursor->SetOn(cursor && cursor->Enable());
  customCursor->onValueChanged.Connect(this, &DebugPop::OnTouchMarker);
  PlayOpening();
}

void DebugPop::OnBonusTable(bool on) { ABTest::Config().bonusLevelDiffculty = on ? 1 : 0; }
void DebugPop::OnLevelTable(bool on) { ABTest::FixedConfig().specialLevel = on ? 1 : 0; }

void DebugPop::OnTouchMarker(bool on) {
  if (Ref<CustomCursor> cursor = CustomCursor::Instance()) cursor->SetEnable(on);
}

void DebugPop::ChangeLevel() {
  const std::optional<int> level = ParseCount(LevelInput->Value());
  if (!level) return;
  // Both levels take the typed number, even one lower than the current level.
  GameData::SetTotalLevel(*level);
  GameData::SetCurrentLevel(*level);
  if (Ref<SceneArrangementBox> field = SceneArrangementBox::Instance()) field->ClearBox();
  if (Ref<MainCanvas> canvas = MainCanvas::Instance()) canvas->levelBoxAnim->ShowNext();
  CloseBtn();
}

void DebugPop::Grant(int copies, const std::vector<int>& ids) {
  for (const int id : ids) {
    // Ownership is looked up afresh for each id. With copies at 5, an owned card holding 2 goes to
    // 7, while a card at level 0 only gets level 1 and the 5 are not added.
    if (GameData::GetCardLevel(id) > 0) {
      // The sum saturates, because a typed count near the int limit would overflow a plain
      // addition.
      GameData::SetCardCount(id, SaturatedSum(GameData::GetCardCount(id), copies));
    } else {
      GameData::SetCardLevel(id, 1, true);
    }
  }
}

void DebugPop::GrantTyped(const InputField& input, const std::vector<int>& ids) {
  const std::optional<int> copies = ParseCount(input.Value());
  if (!copies) return;
  Grant(*copies, ids);
  CloseBtn();
}

void DebugPop::GetCard() { GrantTyped(*CardInput, CardModel::Instance().GetCardId()); }
void DebugPop::GetCommander() { GrantTyped(*commanderInput, CommonderModel::Instance().GetCommonderId()); }

void DebugPop::GetCoin() { GameData::AddCoin(kCoinGift); }
void DebugPop::AddDimaond() { GameData::AddDiam(kGemGift); }
// Sets the count rather than adding to it, so repeated calls do not pile up tries.
void DebugPop::ResetChallege() { GameData::SetEventCount(kChallengeTries); }
void DebugPop::ShowSettingPop() { Make("UI/SettingPop", &GetNode()); }

void DebugPop::OnApply() {
  const std::optional<float> factor = ParseFactor(difficultyParam->Value());
  if (!factor) return;
  if (ZOManager* manager = ZOManager::Find()) manager->difficultyParam = *factor;
}

void DebugPop::CloseBtn() {
  GetNode().Destroy();
  if (onClosed) onClosed();
}

}  // namespace ink
