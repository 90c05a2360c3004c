#pragma once

#include <limits>

#include "battle/entity_manager.h"
#include "battle/units/entity_base.h"

namespace ink {

/// Finds the candidate with the lowest score (squared distance plus crowding weight) below a limit; of equals, the
/// first.
class TargetSearch {
 public:
  explicit TargetSearch(Vec3 from, float limit = std::numeric_limits<float>::max()) : from(from), bestScore(limit) {}

  template <class Unit>
  TargetSearch& Among(const Units<Unit>& units) {
    for (const Ref<Unit>& entry : units) {
      EntityBase* unit = entry.Get();
      if (unit == nullptr) continue;
      const float score = SquaredDistance(from, unit->Position()) + static_cast<float>(unit->weighted);
      if (score >= bestScore || !unit->IsOnField()) continue;
      bestScore = score;
      best = unit;
    }
    return *this;
  }
  EntityBase* Best() const { return best; }

 private:
  Vec3 from;
  float bestScore;
  EntityBase* best = nullptr;
};

/// Those whom one blow strikes. They are all gathered first, since the dying leave the lists.
class Victims {
 public:
  template <class Unit, class Test>
  Victims& Where(const Units<Unit>& units, Test isInArea) {
    for (const Ref<Unit>& unit : units) {
      if (unit && isInArea(unit->Position())) all.emplace_back(unit);
    }
    return *this;
  }
  template <class Unit>
  Victims& Within(const Units<Unit>& units, Vec3 center, float radius) {
    return Where(units, [=](Vec3 point) { return SquaredDistance(point, center) < Square(radius); });
  }
  template <class Unit>
  Victims& Within(const Ref<Unit>& unit, Vec3 center, float radius) {
    return Within(Units<Unit>{unit}, center, radius);
  }

  template <class Strike>
  void Each(Strike strike) const {
    for (const Ref<EntityBase>& unit : all) {
      if (unit && unit->IsOnField()) strike(*unit);
    }
  }
  void Hit(double value) const {
    Each([value](EntityBase& unit) { unit.GetHit(value); });
  }

 private:
  Units<EntityBase> all;
};

}  // namespace ink
