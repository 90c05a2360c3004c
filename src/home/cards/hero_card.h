#pragma once

#include "data/cards/commander_models.h"
#include "home/cards/card_view.h"

namespace ink {

/// What a commander's views show, read from its rows at the saved level.
struct CommanderCardState {
  const CommonderVO* commander = nullptr;
  CommanderUpgradeVO upgrade;
  int power = 0;
  int copyCost = -1;  ///< -1 at the last level
};

/// Reads a commander's rows; the avatar row gives the power.
CommanderCardState ReadCommanderCard(int id);
/// Opens the commander's pop-up as the collection does: its backdrop under the root canvas, the pop-up on the preview
/// stage's layer.
void OpenCommanderPopup(const CommanderCardState& state, bool locked);

/// A commander in the collection's grid. One not owned only says that it is still to be found; a tap opens it up close
/// either way.
class HeroCard : public GridCardView {
 public:
  static constexpr float kBob = 0.2F;
  /// The step of the commander lesson at which it points at an owned commander.
  static constexpr int kLessonStep = 2;

  HeroCard() : GridCardView(kBob) {}

  // Set by the template.
  Ref<Image> Icon;
  Ref<Image> ColorBG;
  Ref<Image> ColorImg;
  /// Set by the grid that makes the view.
  int ID = 0;

  CommanderUpgradeVO commonderUpgradeVO;

  void InitData();
  void UpdateUI();
  void OnBtnClick();

 protected:
  void Redraw() override;
  void OnTap() override { OnBtnClick(); }
  bool StartingShowPower() const override;

 private:
  CommanderCardState state;
};

}  // namespace ink
