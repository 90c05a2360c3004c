#pragma once

namespace ink::content {

/// The commander card's pop-up and the backdrop under its 3D preview.
void RegisterHeroPopup();

}  // namespace ink::content
