#pragma once

#include <vector>

#include "platform/resources/json.h"

namespace ink {

/// A polygon, clockwise as seen from outside.
using Face = std::vector<Vec3>;

/// The faces of the solid that an entry of a model file describes, before its `at`, `turn` and `scale`. None when the
/// entry is no solid.
std::vector<Face> ReadShape(const Json& json);

/// A size that may be written as one number for all axes.
template <class Vector>
Vector ReadSize(const Json& json) {
  return json.IsArray() ? json.As<Vector>() : Vector(json.Or(1.F));
}

}  // namespace ink
