// Every solid is a stack of rings, made about the y axis and then laid along its own.
#include "platform/render/model/shape.h"

#include <bit>

#include "platform/base/random.h"
#include "platform/render/model/model_builder.h"
#include "platform/render/raster.h"

namespace ink {
namespace {

using Outline = std::vector<Vec2>;

// A ring of the solid: the outline, scaled and then shifted, at a height along the axis.
struct Level {
  float height = 0;
  Vec2 scale{1};
  Vec2 shift;
};

// No level means no solid, one a flat face seen from one side, and two or more a body with sides
// and two ends.
struct Stack {
  Outline outline;
  std::vector<Level> levels;  ///< from the bottom up
};

/// Swaps y with the shape's axis, which is its own undoing.
Vec3 AlongAxis(Vec3 point, char axis) {
  if (axis == 'y') return point;
  // Swapping two axes also mirrors, so whoever lays faces along x or z must reverse their corners.
  return axis == 'z' ? Vec3(point.x, point.z, point.y) : Vec3(point.y, point.x, point.z);
}

/// Its sides, not its corners, face along the axes.
Outline Circle(const Json& json, int usualSides) {
  const int sides = json["sides"].Or(usualSides);
  if (sides < 3 || sides > 64) json["sides"].Reject("must be from 3 to 64");
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the corners of 4 sides on the diagonals. The radius reaches the corners:
    // at radius 1 those sides lie only 0.71 from the axis.
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5F) / static_cast<float>(sides);
    outline.emplace_back(std::sin(angle), std::cos(angle));
  }
  return outline;
}

Outline Rectangle(Vec2 half, float bevel) {
  // Runs the same way round as Circle, which Skin relies on for faces that look outwards.
  if (bevel <= 0) return {half, {half.x, -half.y}, -half, {-half.x, half.y}};
  // The two ends of the cut at one corner; the others mirror them. A half size of (2, 1) with
  // bevel 0.5 gives (1.5, 1) and (2, 0.5).
  const Vec2 a(half.x - bevel, half.y);
  const Vec2 b(half.x, half.y - bevel);
  return {a, b, {b.x, -b.y}, {a.x, -a.y}, -a, -b, {-b.x, b.y}, {-a.x, a.y}};
}

Outline Polygon(const Json& json, char axis) {
  Outline outline = json.List<Vec2>();
  if (outline.size() < 3) json.Reject("needs at least 3 corners");
  // A side view is written as [z, y].
  if (axis == 'x') std::ranges::for_each(outline, [](Vec2& point) { std::swap(point.x, point.y); });
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) area += SignedArea(outline[0], outline[i - 1], outline[i]);
  // Corners may be written either way round. The area is taken after the swap above, as that turns
  // the order about.
  if (area > 0) std::ranges::reverse(outline);
  return outline;
}

std::vector<Level> Straight(const Json& json, float height, float radius = 1) {
  const Vec2 taper = json["cone"].Exists() ? Vec2(0) : ReadSize<Vec2>(json["taper"]);
  // Centred on the origin: height 2 runs from -1 to 1. Only the top ring is tapered and shifted,
  // so radius 0.5 with taper 0.8 ends at 0.4.
  return {{-height / 2, Vec2(radius)}, {height / 2, taper * radius, json["shift"].Or(Vec2(0))}};
}

std::vector<Level> Rounded(const Json& json, Vec3 radii, float fromDegrees, int usualRings) {
  const int rings = std::clamp(json["rings"].Or(usualRings), 1, 32);
  std::vector<Level> levels;
  for (int i = 0; i <= rings; ++i) {
    // The angles climb to the pole in equal steps: -90, -45, 0, 45 and 90 for a sphere of 4 rings,
    // 0, 45 and 90 for a dome of 2.
    const float angle = Radians(Lerp(fromDegrees, 90.F, static_cast<float>(i) / static_cast<float>(rings)));
    // The cosine at a pole is not quite 0 in floats. An exact 0 makes the corners there equal, so
    // that Skin can merge them.
    const float width = std::cos(angle) > 1e-4F ? std::cos(angle) : 0;
    levels.push_back({radii.y * std::sin(angle), Vec2(radii.x, radii.z) * width});
  }
  return levels;
}

Stack ReadStack(const Json& json, char axis) {
  if (json["box"].Exists()) {
    // Sizes are given along the final axes. With axis x, a box of [1, 2, 3] is built 1 high, and
    // the later swap lays that height along x.
    const Vec3 size = AlongAxis(ReadSize<Vec3>(json["box"]), axis);
    return {Rectangle(Vec2(size.x, size.z) / 2.F, json["bevel"].Or(0.F)), Straight(json, size.y)};
  }
  if (json["beam"].Exists()) {
    const float length = glm::distance(json["from"].As<Vec3>(), json["to"].As<Vec3>());
    const Vec2 half = ReadSize<Vec2>(json["beam"]) / 2.F;
    // The outline has a half size or radius of 1, and each level scales it to half the beam's
    // thickness.
    Stack stack{json["sides"].Exists() ? Circle(json, 0) : Rectangle(Vec2(1), 0), Straight(json, length)};
    for (Level& level : stack.levels) level.scale *= half;
    return stack;
  }
  for (const char* kind : {"cylinder", "cone"}) {
    if (!json[kind].Exists()) continue;
    // Written as [radius, height]; Straight itself looks for "cone" to close the top.
    const Vec2 size = json[kind].As<Vec2>();
    return {Circle(json, 6), Straight(json, size.y, size.x)};
  }
  if (json["sphere"].Exists()) {
    return {Circle(json, 6), Rounded(json, AlongAxis(ReadSize<Vec3>(json["sphere"]), axis), -90, 4)};
  }
  if (json["dome"].Exists())
    return {Circle(json, 6), Rounded(json, AlongAxis(ReadSize<Vec3>(json["dome"]), axis), 0, 2)};
  if (json["lathe"].Exists()) {
    Stack stack{Circle(json, 6)};
    // Each ring is [radius, height], and they must go from the bottom up.
    for (const Vec2& ring : json["lathe"].List<Vec2>()) stack.levels.push_back({ring.y, Vec2(ring.x)});
    if (stack.levels.size() < 2) json["lathe"].Reject("needs at least 2 rings");
    return stack;
  }
  if (json["prism"].Exists()) return {Polygon(json["prism"], axis), Straight(json, json["height"].As<float>())};
  if (json["patch"].Exists()) return {Polygon(json["patch"], axis), {Level()}};
  if (json["plate"].Exists()) {
    Vec2 half = ReadSize<Vec2>(json["plate"]) / 2.F;
    // As in a side view, the size for axis x is written as [z, y].
    if (axis == 'x') std::swap(half.x, half.y);
    return {Rectangle(half, json["bevel"].Or(0.F)), {Level()}};
  }
  if (json["disc"].Exists()) return {Circle(json, 8), {{.scale = ReadSize<Vec2>(json["disc"])}}};
  return {};
}

std::vector<Face> Skin(const Stack& stack) {
  std::vector<Face> rings;
  for (const Level& level : stack.levels) {
    Face& ring = rings.emplace_back();
    for (const Vec2& corner : stack.outline) {
      const Vec2 point = corner * level.scale + level.shift;
      ring.emplace_back(point.x, level.height, point.y);
    }
  }
  std::vector<Face> faces{rings.back()};
  // The lower end is reversed to look down. A single ring gets no such back.
  if (rings.size() > 1) faces.emplace_back(rings.front().rbegin(), rings.front().rend());
  for (std::size_t top = 1; top < rings.size(); ++top) {
    for (std::size_t i = 0; i < stack.outline.size(); ++i) {
      const std::size_t next = (i + 1) % stack.outline.size();
      faces.push_back({rings[top - 1][i], rings[top - 1][next], rings[top][next], rings[top][i]});
    }
  }
  // Where a ring has shrunk to a point or a line, corners fall together.
  for (Face& face : faces) {
    // At a cone's tip a side loses one of its 4 corners and becomes a triangle, while the end
    // shrinks to a single corner and is dropped below.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) face.pop_back();
  }
  std::erase_if(faces, [](const Face& face) { return face.size() < 3; });
  return faces;
}

/// Drops the faces that look along one of the named directions, such as "-y +z".
void Omit(const Json& json, std::vector<Face>& faces) {
  const std::string names = json.Or(std::string());
  // Each side takes three characters with its space, so "-y +z" is read at 0 and 3. These are the
  // shape's axes before the entry's `turn`; on a beam, z runs along its length.
  for (std::size_t i = 0; i < names.size(); i += 3) {
    const int axis = names[i + 1] - 'x';
    if ((names[i] != '+' && names[i] != '-') || axis < 0 || axis > 2) json.Reject("expected sides such as \"-y +z\"");
    const float sign = names[i] == '+' ? 1 : -1;
    constexpr float kAlong = 0.9F;
    // A normal within about 26 degrees of the direction counts as looking along it.
    std::erase_if(faces, [=](const Face& face) { return FaceNormal(face)[axis] * sign > kAlong; });
  }
}

/// The same corner always moves the same way, so that faces stay joined.
Vec3 Jitter(Vec3 corner) {
  std::uint64_t seed = 0;
  // Adding 0 turns -0 into 0, as the two are equal but differ in their bits and would give
  // different seeds.
  for (int axis = 0; axis < 3; ++axis) seed = seed * 1000003 + std::bit_cast<std::uint32_t>(corner[axis] + 0.F);
  Random random(seed);
  return {random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
}

}  // namespace

std::vector<Face> ReadShape(const Json& json) {
  const bool beam = json["beam"].Exists();
  const std::string axis = beam ? "z" : json["axis"].Or(std::string("y"));
  if (axis != "x" && axis != "y" && axis != "z") json["axis"].Reject("expected x, y or z");
  const Stack stack = ReadStack(json, axis[0]);
  // An entry that only holds a model or further shapes ends here, with no faces.
  if (stack.levels.empty()) return {};

  std::vector<Face> faces = Skin(stack);
  for (Face& face : faces) {
    for (Vec3& corner : face) corner = AlongAxis(corner, axis[0]);
    // Makes up for the mirroring in AlongAxis. It must come before Omit, which goes by the
    // normals.
    if (axis != "y") std::ranges::reverse(face);
  }
  Omit(json["omit"], faces);

  Mat4 place(1);
  if (beam) {
    const Vec3 from = json["from"].As<Vec3>();
    const Vec3 to = json["to"].As<Vec3>();
    // The beam was built round the origin, so it moves to the midpoint of its ends.
    place = Compose((from + to) / 2.F, LookRotation(to - from), Vec3(1));
  }
  const float rough = json["rough"].Or(0.F);
  for (Face& face : faces) {
    // `rough` is the furthest a corner moves along each axis, measured before a beam is placed.
    for (Vec3& corner : face) corner = place * Vec4(corner + Jitter(corner) * rough, 1);
  }
  return faces;
}

}  // namespace ink
