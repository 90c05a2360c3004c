#pragma once

namespace ink::content {

/// The tower, airship and plane of the base cards, the mine and the barricade.
void RegisterDefences();

}  // namespace ink::content
