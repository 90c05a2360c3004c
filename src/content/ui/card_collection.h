#pragma once

namespace ink::content {

/// The card collection "UI/PopPanel" and its five card views.
void RegisterCardCollection();

}  // namespace ink::content
