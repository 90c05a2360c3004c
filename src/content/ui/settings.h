#pragma once

namespace ink::content {

/// The settings pop-up.
void RegisterSettings();

}  // namespace ink::content
