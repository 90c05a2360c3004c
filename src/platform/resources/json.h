#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace ink {

/// A value in a JSON asset that knows where it stands, so that a wrong type fails with a message such as
/// `Doc/Global.json[3].Configs: expected a number`. It also keeps the costly parser out of every other file.
class Json {
 public:
  /// Reads the asset `path` + ".json".
  static Json Load(std::string_view path);
  /// `origin` names the text in messages.
  static Json Parse(std::string_view text, std::string origin);

  /// False for a member that is absent or null.
  bool Exists() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// A member of an object. Of an absent value, every member is absent.
  Json operator[](std::string_view key) const;
  /// The elements of an array and the keys of an object, in file order; none for an absent value.
  std::vector<Json> Items() const;
  std::vector<std::string> Keys() const;

  /// T is bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, or Color ("#rrggbb" or "#rrggbbaa").
  template <class T>
  T As() const;
  template <class T>
  T Or(T fallback) const {
    return Exists() ? As<T>() : fallback;
  }
  template <class T>
  std::vector<T> List() const {
    std::vector<T> list;
    for (const Json& item : Items()) list.push_back(item.As<T>());
    return list;
  }

  /// Fails with this value's place and the problem.
  [[noreturn]] void Reject(std::string_view problem) const;

 private:
  struct Document;
  Json(std::shared_ptr<const Document> document, const void* value, const void* holder, std::string_view absentKey);

  std::shared_ptr<const Document> document;
  const void* value;
  // An absent value is told by the nearest value that exists and the key that was asked of it.
  const void* holder;
  std::string absentKey;
};

template <>
bool Json::As<bool>() const;
template <>
int Json::As<int>() const;
template <>
std::int64_t Json::As<std::int64_t>() const;
template <>
float Json::As<float>() const;
template <>
double Json::As<double>() const;
template <>
std::string Json::As<std::string>() const;
template <>
Vec2 Json::As<Vec2>() const;
template <>
Vec3 Json::As<Vec3>() const;
template <>
Color Json::As<Color>() const;

}  // namespace ink
