#pragma once

#include <string>
#include <string_view>

#include "platform/ui/text.h"

namespace ink {

/// A toast: it pops up over the root canvas, drifts upward and fades.
class GlobalGameTip : public Component {
 public:
  // Set by the template.
  Ref<Text> txtInfo;

  static GlobalGameTip& Show(std::string info);
  /// Shows the text of a localisation key.
  static GlobalGameTip& ShowKey(std::string_view key);

  static void ShowNoAdsTip() { ShowKey("ui_Tips_videofailed"); }
  static void PurchaseFailTip() { ShowKey("ui_Tips_videofailed"); }
  static void ShowCoinNotEnoughTip() { ShowKey("ui_Tips_nogold"); }
  static void ShowDiamondNotEnoughTip() { ShowKey("ui_Tips_nodiam"); }
  static void PurchaseSuccessTip() { ShowKey("notice_purchasecomplete"); }

  void OnFirstFrame() override;
};

}  // namespace ink
