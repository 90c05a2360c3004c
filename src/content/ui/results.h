#pragma once

namespace ink::content {

/// The victory and defeat screens and their swinging multiplier bar.
void RegisterResults();

}  // namespace ink::content
