// Every callback has an owner and is dropped with it, so a handler may capture its owner's `this` freely.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace ink {

/// One function to call later: `{this, [this](bool watched) { ... }}` or `{this, &Shop::OnVideo}`. Calling an empty
/// callback, or one whose owner is gone, does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Object* owner, std::function<void(Args...)> function) : owner(owner), function(std::move(function)) {}
  template <class Owner, class Base>
  Callback(Owner* owner, void (Base::*method)(Args...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return owner && function; }
  bool BelongsTo(const Object* object) const { return owner == object; }

  void operator()(Args... args) const {
    if (*this) function(args...);
  }

 private:
  Ref<Object> owner;
  std::function<void(Args...)> function;
};

/// A list of callbacks, called in the order of connecting. Changes made by a handler count from the next emission.
template <class... Args>
class Signal {
 public:
  template <class Owner, class Handler>
  void Connect(Owner* owner, Handler handler) {
    std::erase_if(handlers, [](const auto& each) { return !each; });
    handlers.emplace_back(owner, std::move(handler));
  }
  void Disconnect(const Object* owner) {
    std::erase_if(handlers, [owner](const auto& each) { return each.BelongsTo(owner); });
  }
  void DisconnectAll() { handlers.clear(); }

  void Emit(Args... args) const {
    const auto snapshot = handlers;
    for (const auto& handler : snapshot) handler(args...);
  }

 private:
  std::vector<Callback<Args...>> handlers;
};

}  // namespace ink
