#pragma once

namespace ink::content {

/// The idle earnings' pop-up, opened from the home screen.
void RegisterEarnings();

}  // namespace ink::content
