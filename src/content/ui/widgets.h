#pragma once

namespace ink::content {

/// The templates that every screen shares: the dialog, the toast, the blocking overlay and the floating texts.
void RegisterWidgets();

}  // namespace ink::content
