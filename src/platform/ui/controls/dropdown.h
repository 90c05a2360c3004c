#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ink {

/// A control that shows one option and opens a list of all of them.
class Dropdown : public Control {
 public:
  Ref<Text> caption;
  /// Holds the options' buttons; hidden until the control is clicked.
  Ref<Node> list;
  /// Emitted when the player picks another option.
  Signal<int> onValueChanged;

  /// `mark` is shown while the option is the chosen one.
  void AddOption(std::string label, Button& button, Node& mark);
  int Value() const { return value; }
  /// Signals nothing.
  void SetValue(int index);
  void Close() { list->SetActive(false); }

 protected:
  void Activate() override { list->SetActive(true); }

 private:
  struct Option {
    std::string label;
    Ref<Node> mark;
  };

  void Pick(int index);

  std::vector<Option> options;
  int value = 0;
};

}  // namespace ink
