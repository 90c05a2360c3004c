/*
 * Ties each option's button to its index and keeps the caption and marks in step with the value.
 */
#include "platform/ui/controls/dropdown.h"

namespace ink {

void Dropdown::AddOption(std::string label, Button& button, Node& mark) {
  button.onClick.Connect(this, [this, index = static_cast<int>(options.size())] { Pick(index); });
  options.push_back({std::move(label), mark});
  // Applies the value again, so that the new option's mark and perhaps the caption come out right.
  SetValue(value);
}

void Dropdown::SetValue(int index) {
  value = index;
  for (int each = 0; const Option& option : options) {
    const bool chosen = each++ == value;
    option.mark->SetActive(chosen);
    if (chosen) caption->text = option.label;
  }
}

void Dropdown::Pick(int index) {
  Close();
  if (index == value) return;
  SetValue(index);
  onValueChanged.Emit(index);
}

}  // namespace ink
