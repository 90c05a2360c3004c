#pragma once

namespace ink::content {

/// The tutorial's overlay: the darkened screen with its cut-out, the pointing hand, the dialog box and the drag hint.
void RegisterGuideMask();

}  // namespace ink::content
