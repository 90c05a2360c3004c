#pragma once

namespace ink::content {

/// "Environment/marsh_1" to "marsh_3", the battlefields of the fourth chapter.
void RegisterMarshMaps();

}  // namespace ink::content
