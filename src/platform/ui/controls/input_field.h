#pragma once

#include <string>

#include "platform/ui/controls/control.h"
#include "platform/ui/text.h"

namespace ink {

/// One line to type into. A click gives it the keyboard; enter, or a press elsewhere, takes that away.
class InputField : public Control {
 public:
  Ref<Text> label;
  /// Shown while the field is empty; optional.
  Ref<Node> placeholder;
  Signal<const std::string&> onEndEdit;

  const std::string& Value() const { return value; }
  void SetValue(std::string text);
  bool IsFocused() const { return focused; }

  void OnFrame() override;

 protected:
  void Activate() override;

 private:
  void Type(char byte);
  void EndEdit();
  void Show();

  std::string value;
  bool focused = false;
};

}  // namespace ink
