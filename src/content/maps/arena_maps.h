#pragma once

namespace ink::content {

/// "Environment/hive", the event's battlefield, and "Environment/bossscene", the bonus boss's arena.
void RegisterArenaMaps();

}  // namespace ink::content
