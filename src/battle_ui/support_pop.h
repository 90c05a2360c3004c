#pragma once

#include <vector>

#include "core/widgets/ui_pop_anim.h"
#include "data/levels/support_models.h"

namespace ink {

class Button;
class SupportCard;
class Text;

/// The offer of three squads before a fight from the fifth level on: the fight starts when it closes, with the squads
/// that were taken landed once at the battlefield's anchors.
class SupportPop : public PopupBase {
 public:
  static constexpr const char* kVideo = "city_mfzs";

  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Button> buyAllBtn;
  Ref<Node> cardBox;  ///< child i shows offer i
  Ref<Text> diamText;
  int buyAllCost = 0;

  std::vector<const ReinforcementVO*> reinforcements;
  int cardCount = 0;  ///< offers not yet taken

  void UpdateUI();
  void BuyAllClick();
  void CloseClick();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  SupportCard& Card(int index) const;
  void OnVideo(bool watched);

  bool closed = false;
};

}  // namespace ink
