#pragma once

#include "platform/base/per_run.h"

namespace ink {

/// The base of a plain object that is made at first use and lasts for the run.
template <class T>
class Singleton {
 public:
  static T& Instance() { return PerRun<T>(); }

  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
};

}  // namespace ink
