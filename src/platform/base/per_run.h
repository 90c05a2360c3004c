// A run is the life of one Engine. Whatever would be a global or a static variable is kept in a PerRun<T>() instead,
// so that one process can start any number of fresh games, one after another.
#pragma once

namespace ink {

namespace detail {
template <class T>
inline T* perRunInstance = nullptr;

void AtRunEnd(void (*drop)());
/// Drops every per-run object, the youngest first.
void EndRun();

template <class T>
[[gnu::noinline]] T& MakePerRun() {
  perRunInstance<T> = new T();
  AtRunEnd([] {
    delete perRunInstance<T>;
    perRunInstance<T> = nullptr;
  });
  return *perRunInstance<T>;
}
}  // namespace detail

/// The run's one T, made at first use. If its constructor fails, the next use tries again.
template <class T>
T& PerRun() {
  T* instance = detail::perRunInstance<T>;
  return instance != nullptr ? *instance : detail::MakePerRun<T>();
}

}  // namespace ink
