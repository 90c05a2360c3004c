#pragma once

namespace ink::content {

/// The pages of the other ways into a fight: "UI/BounsPage", the bonus level's boss, and "UI/EventPage", the
/// challenge event.
void RegisterModePages();

}  // namespace ink::content
