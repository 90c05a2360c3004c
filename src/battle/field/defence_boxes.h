#pragma once

#include "core/scene_singleton.h"
#include "platform/scene/template.h"

namespace ink {

// The anchors of the fixed defences. InitBox() adds what the card's level allows and leaves those that stand alone.

/// Its four children are the towers' slots.
class TowerBox : public SceneSingleton<TowerBox> {
 public:
  const Template* Tower = nullptr;

  void InitBox();
  void ClearBox();
  void StopAtk();
  void OnFirstFrame() override { InitBox(); }
};

/// Its four children are the airships' slots.
class AirShipBox : public SceneSingleton<AirShipBox> {
 public:
  const Template* AirShip = nullptr;

  void InitBox();
  void ClearBox();
  void OnFirstFrame() override { InitBox(); }
};

/// Its one child is the plane.
class PlaneBox : public SceneSingleton<PlaneBox> {
 public:
  const Template* Plane = nullptr;

  void InitBox();
  void ClearBox();
  void OnFirstFrame() override { InitBox(); }
};

/// InitBox() on each of the three boxes that the scene has.
void InitDefences();

}  // namespace ink
