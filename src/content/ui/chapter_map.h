#pragma once

namespace ink::content {

/// The chapter maps, "UI/Map" and "UI/Map2" to "UI/Map5": a trail of twenty levels through each chapter's land.
void RegisterChapterMaps();

}  // namespace ink::content
