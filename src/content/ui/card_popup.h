#pragma once

namespace ink::content {

/// The troop and base card pop-up "UI/Popup".
void RegisterCardPopup();

}  // namespace ink::content
