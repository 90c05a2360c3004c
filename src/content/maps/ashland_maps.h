#pragma once

namespace ink::content {

/// "Environment/ashland_1" to "ashland_3", the battlefields of the last chapter.
void RegisterAshlandMaps();

}  // namespace ink::content
