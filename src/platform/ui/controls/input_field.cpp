/*
 * Edits a string from typed bytes while focused, refreshes the label after each change, and emits
 * the text when focus ends.
 */
#include "platform/ui/controls/input_field.h"

#include "platform/host/input.h"
#include "platform/ui/ui_system.h"

namespace ink {

void InputField::SetValue(std::string text) {
  value = std::move(text);
  Show();
}

void InputField::Activate() {
  focused = true;
  Show();
}

void InputField::OnFrame() {
  for (const char byte : Input::Typed()) {
    if (focused) Type(byte);
  }
  // Comes after the typed bytes, so those of the same frame still count.
  if (focused && Input::Pressed() && UiSystem::Instance().PressTargetAt(Input::Pointer()) != &GetNode()) EndEdit();
}

void InputField::Type(char byte) {
  if (byte == '\n') {
    EndEdit();
    return;
  }
  if (byte != '\b') {
    value += byte;
  } else if (!value.empty()) {
    // A character's continuation bytes go with it.
    while (value.size() > 1 && (value.back() & 0xc0) == 0x80) value.pop_back();
    // Takes the lead byte or a plain one: of the bytes c3 a9, the loop removes a9 and this c3.
    value.pop_back();
  }
  Show();
}

void InputField::EndEdit() {
  focused = false;
  Show();
  onEndEdit.Emit(value);
}

void InputField::Show() {
  label->text = focused ? value + "|" : value;
  if (placeholder) placeholder->SetActive(value.empty() && !focused);
}

}  // namespace ink
