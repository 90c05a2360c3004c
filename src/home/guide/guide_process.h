#pragma once

#include "platform/scene/component.h"

namespace ink {

/// What each lesson shows for the value its counter has when it is asked: one operation to a lesson.
class GuideProcess : public Component {
 public:
  void CountProcess();
  void MallProcess();
  void UpgradeProcess();
  void HeroProcess();
  void StoreProcess();
  void EventProcess();
  void PassProcess();
};

}  // namespace ink
