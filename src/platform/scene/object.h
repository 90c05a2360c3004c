// Whatever is kept beyond one call is kept as a Ref<T>, which reads as empty once its object is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace ink {

namespace detail {
/// The current generation of every slot. Slot 0 belongs to no object, so a default Ref is empty.
extern std::uint32_t* slotGenerations;
[[noreturn]] void FailEmptyRef(const std::type_info& pointerType);
}  // namespace detail

/// The base of everything that a Ref can point to and that can own a callback.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False once the object is destroyed. Its memory lasts until the frame ends, so running code may still ask.
  bool IsAlive() const { return slot != 0; }

 protected:
  /// Empties every Ref to this object.
  void Expire();

 private:
  template <class>
  friend class Ref;
  std::uint32_t slot;
};

/// A generation-checked handle. Using an empty one raises a Failure.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object) {
    if (object == nullptr) return;
    slot = static_cast<const Object*>(object)->slot;
    if (slot != 0) generation = detail::slotGenerations[slot];
  }
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  /// The object, or null when there is none any more.
  T* Get() const { return detail::slotGenerations[slot] == generation ? object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (detail::slotGenerations[slot] != generation) detail::FailEmptyRef(typeid(T*));
    return object;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// The owner of callbacks that should live as long as the run does.
Object& RunOwner();

}  // namespace ink
