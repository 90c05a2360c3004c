#pragma once

namespace ink::content {

/// The card draw's pop-up and the pop-up of the ten-card pack and the store's items.
void RegisterCardDraw();

}  // namespace ink::content
