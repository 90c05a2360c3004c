/*
 * Builds a navigation mesh from the clearance field with Recast, and finds routes on it with
 * Detour. The constructor does the slow work once: cells with enough room become spans, then
 * regions, outlines, polygons and at last a single Detour tile. Find then moves both ends onto the
 * mesh, searches a corridor of polygons and pulls it tight into corners. A build step that fails
 * goes to Fail, while a search that finds nothing gives an empty route.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/base/failure.h"

namespace ink {
namespace {

// The ground is flat, so heights only have to be consistent: cells of one unit, one layer of spans.
constexpr int kHeadroom = 2;
constexpr int kClimb = 1;
// Counted in cells, here one square unit each. Isolated patches smaller than this are dropped, and
// regions below kSmallestRegion are merged with neighbours where possible.
constexpr int kSmallestIsland = 8;
constexpr int kSmallestRegion = 400;
// How far, in cells, a simplified outline may stray from the true edge of the walkable cells.
constexpr float kOutlineError = 0.9F;
constexpr int kLongestEdge = 24;
// Limits the work of one search; when the nodes run out, Detour returns the best partial corridor
// so far.
constexpr int kSearchNodes = 1024;
constexpr int kLongestCorridor = 128;
/// How far, in units across the ground, a point off the walkable ground is moved onto it: near first, then far.
constexpr float kNearReach = 1;
constexpr float kFarReach = 12;
/// How far above and below the flat ground a polygon is looked for.
constexpr float kReachUpAndDown = 4;

// Recast and Detour have their own free functions, so each pointer carries the one that matches
// its allocator.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, const char* step) {
  if (!succeeded) Fail("the path graph could not be scanned: {} failed", step);
}

Owned<rcPolyMesh> WalkablePolygons(const ClearanceField& field, float room) {
  rcContext context(false);
  const int side = field.Side();
  const float half = static_cast<float>(side) / 2;
  // The box starts at -1 and spans reach from 0 to 1 cells above that, so the walkable surface
  // lies at height 0, where Find looks for it.
  const Vec3 lowCorner{-half, -1, -half};
  const Vec3 highCorner{half, 4, half};

  const Owned<rcHeightfield> ground(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *ground, side, side, &lowCorner.x, &highCorner.x, 1, 1), "the height field");
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // Tests the middle of the cell: with side 10, column 0 is at -4.5. Leaving out cells without
      // enough room already keeps routes off the obstacles, so the mesh is not shrunk again later.
      if (field.At(Vec2(column, row) + (0.5F - half)) < room) continue;
      Check(rcAddSpan(&context, *ground, column, row, 0, 1, RC_WALKABLE_AREA, kClimb), "a span");
    }
  }

  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *ground, *open), "the open space");
  // The monotone method needs no distance field, so none is built before it. The border is 0
  // because there is only one tile.
  Check(rcBuildRegionsMonotone(&context, *open, 0, kSmallestIsland, kSmallestRegion), "the regions");
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *open, kOutlineError, kLongestEdge, *outlines,
                        RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES),
        "the outlines");
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "the polygons");
  // Detour's default filter passes over polygons whose flags are 0, so each one gets a flag.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

}  // namespace

NavMesh::NavMesh(const ClearanceField& field, float room)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  // The parameters below only point into this mesh, so it must live until dtCreateNavMeshData has
  // copied from it.
  const Owned<rcPolyMesh> polygons = WalkablePolygons(field, room);
  dtNavMeshCreateParams tile{};
  tile.verts = polygons->verts;
  tile.vertCount = polygons->nverts;
  tile.polys = polygons->polys;
  tile.polyAreas = polygons->areas;
  tile.polyFlags = polygons->flags;
  tile.polyCount = polygons->npolys;
  tile.nvp = polygons->nvp;
  tile.walkableHeight = kHeadroom;
  tile.walkableRadius = room;
  tile.walkableClimb = kClimb;
  std::copy_n(polygons->bmin, 3, tile.bmin);
  std::copy_n(polygons->bmax, 3, tile.bmax);
  tile.cs = polygons->cs;
  tile.ch = polygons->ch;
  tile.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&tile, &data, &size), "the tile");
  // With this flag the mesh takes over the data and frees it together with the tile.
  Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "the mesh");
  Check(dtStatusSucceed(query->init(mesh.get(), kSearchNodes)), "the query");
}

Route NavMesh::Find(Vec2 from, Vec2 to) const {
  const dtQueryFilter anyGround;
  const auto locate = [&](Vec2 point, Vec3& nearest) {
    const Vec3 center{point.x, 0, point.y};
    dtPolyRef polygon = 0;
    for (const float reach : {kNearReach, kFarReach}) {
      const Vec3 box{reach, kReachUpAndDown, reach};
      // The far search runs only if the near one found nothing. The nearest point is written along
      // with the polygon, so the route starts and ends on the mesh.
      if (polygon == 0) query->findNearestPoly(&center.x, &box.x, &anyGround, &polygon, &nearest.x);
    }
    return polygon;
  };
  Vec3 start;
  Vec3 end;
  const dtPolyRef first = locate(from, start);
  const dtPolyRef last = locate(to, end);
  // With no walkable ground within reach of either end there is nothing to search, and the route
  // has no corners.
  if (first == 0 || last == 0) return {};

  std::array<dtPolyRef, kLongestCorridor> corridor{};
  int length = 0;
  // If the last polygon cannot be reached, Detour still gives a corridor to the one it found
  // closest to it.
  query->findPath(first, last, &start.x, &end.x, &anyGround, corridor.data(), &length, kLongestCorridor);
  if (length == 0) return {};

  Route route;
  std::array<Vec3, std::tuple_size_v<decltype(route.corners)> + 1> points;
  int count = 0;
  query->findStraightPath(&start.x, &end.x, corridor.data(), length, &points[0].x, nullptr, nullptr, &count,
                          points.size());
  // Skips the first point, which is the start. A lone point is kept, and a count of 0 starts at -1
  // and copies nothing. The one extra place in points makes up for the skipped start, so corners
  // cannot overflow.
  for (int i = std::min(1, count - 1); i >= 0 && i < count; ++i) route.corners[route.count++] = OnGround(points[i]);
  // If points is full, the route may only have been cut for length, so it does not count as
  // falling short and Crowd::Walk goes on beyond its last corner.
  route.fallsShort = corridor[length - 1] != last && count < std::ssize(points);
  return route;
}

}  // namespace ink
