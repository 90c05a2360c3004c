#pragma once

#include "core/widgets/ui_pop_anim.h"

namespace ink {

class Button;
class Text;

/// The end of adverts, offered after a lost fight. Once it is owned its button does nothing and closing it shows no
/// advert.
class NoADSPop : public PopupBase {
 public:
  static constexpr const char* kPath = "UI/NoADSPop";
  static constexpr const char* kProduct = "noads";
  static constexpr float kTallCloseDrop = 70;

  // Set by the template.
  Ref<Button> closeBtn;
  Ref<Button> buyBtn;
  Ref<Text> costText;

  void BuyClick();
  void CloseClick();

  void OnFirstFrame() override;

 private:
  bool pending = false;
};

}  // namespace ink
