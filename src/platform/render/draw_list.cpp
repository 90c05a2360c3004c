/*
 * Collects vertices in one array and cuts it into batches, each a run of vertices of one style.
 */
#include "platform/render/draw_list.h"

namespace ink {

void DrawList::AddTriangles(const FlatStyle& style, std::span<const FlatVertex> vertices) {
  if (vertices.empty()) return;
  // Only the last batch may grow; joining an earlier one would change the drawing order.
  if (batches.empty() || batches.back().style != style) {
    batches.push_back({.style = style, .first = static_cast<int>(allVertices.size())});
  }
  batches.back().count += static_cast<int>(vertices.size());
  allVertices.insert(allVertices.end(), vertices.begin(), vertices.end());
}

void DrawList::BackTo(const Mark& mark) {
  batches.resize(mark.batches);
  allVertices.resize(mark.vertices);
  // The last batch may have grown since the mark, say from 6 vertices to 9, which resizing the
  // list does not undo.
  if (!batches.empty()) batches.back().count = mark.lastCount;
}

void DrawList::Clear() {
  batches.clear();
  allVertices.clear();
}

}  // namespace ink
