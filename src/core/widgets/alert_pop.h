#pragma once

#include <string>

#include "core/widgets/ui_pop_anim.h"
#include "platform/ui/text.h"

namespace ink {

/// The yes/no dialog.
class AlertPop : public PopupBase {
 public:
  // Set by the template.
  Ref<Text> txtTitle;
  Ref<Text> txtInfo;
  Ref<Text> txtNo;
  Ref<Text> txtYes;

  /// Opens under the root canvas.
  static AlertPop& Show(std::string title, std::string info, Callback<bool> callback);
  static AlertPop& ShowUnder(Node* parent, std::string title, std::string info, Callback<bool> callback);

  /// Leaves the yes button in the middle and a close button in the corner.
  AlertPop& SetOneButton();
  void SetCallback(Callback<bool> callback) { _callback = std::move(callback); }
  void OnClickYes() { Answer(true); }
  void OnClickNO() { Answer(false); }

  void OnFirstFrame() override { PlayOpening(); }

 private:
  void Answer(bool yes);

  Callback<bool> _callback;
};

}  // namespace ink
