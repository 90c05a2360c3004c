/*
 * Parses a text into one shared document and hands out light views that point into it. Each view
 * shares ownership, so its pointers stay good for as long as it lives. A lookup gives a new view;
 * for a missing member that view holds no value, only the holder and the key. Typed reads check
 * the kind first and go to Reject on a mismatch, which searches the document from its root to
 * spell out the place.
 */
#include "platform/resources/json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/failure.h"
#include "platform/resources/resources.h"

namespace ink {
namespace {

using Value = nlohmann::ordered_json;

// A null pointer reads as a shared JSON null, so the type tests and loops below need no case of
// their own for an absent value.
const Value& Unwrap(const void* value) {
  static const Value kAbsent;
  return value != nullptr ? *static_cast<const Value*>(value) : kAbsent;
}

/// The way down to a value, such as "[3].Configs". It is only worked out for a message.
bool FindPlace(const Value& from, const void* wanted, std::string& place) {
  if (&from == wanted) return true;
  if (!from.is_structured()) return false;
  for (const auto& item : from.items()) {
    if (!FindPlace(item.value(), wanted, place)) continue;
    // The path grows from the inside out as the recursion returns: ".Configs" goes in first, then
    // "[3]" in front of it.
    place.insert(0, from.is_array() ? "[" + item.key() + "]" : "." + item.key());
    return true;
  }
  return false;
}

template <class Vector>
Vector ReadVector(const Json& json) {
  const std::vector<Json> items = json.IsArray() ? json.Items() : std::vector<Json>();
  // A value that is absent or not an array counts as an empty list, so it fails with the same
  // message as a wrong length.
  if (std::ssize(items) != Vector::length()) json.Reject(fmt::format("expected {} numbers", Vector::length()));
  Vector vector;
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = items[axis].As<float>();
  return vector;
}

}  // namespace

struct Json::Document {
  std::string origin;
  Value root;
};

Json::Json(std::shared_ptr<const Document> document, const void* value, const void* holder, std::string_view absentKey)
    : document(std::move(document)), value(value), holder(holder), absentKey(absentKey) {}

Json Json::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  return Parse(Resources::Read(file), file);
}

Json Json::Parse(std::string_view text, std::string origin) {
  auto document = std::make_shared<Document>();
  document->origin = std::move(origin);
  try {
    document->root = Value::parse(text);
  } catch (const Value::exception& error) {
    const std::string_view message = error.what();
    // The library's messages open with a bracketed tag that ends in "] ", and only the text after
    // it is kept.
    Fail("{}: {}", document->origin, message.substr(message.find("] ") + 2));
  }
  return {document, &document->root, nullptr, {}};
}

bool Json::Exists() const { return !Unwrap(value).is_null(); }
bool Json::IsNumber() const { return Unwrap(value).is_number(); }
bool Json::IsString() const { return Unwrap(value).is_string(); }
bool Json::IsArray() const { return Unwrap(value).is_array(); }
bool Json::IsObject() const { return Unwrap(value).is_object(); }

Json Json::operator[](std::string_view key) const {
  // An absent view returns itself, so after a chain of lookups the message names the first key
  // that was missing.
  if (!Exists()) return *this;
  if (!IsObject()) Reject("expected an object");
  const auto found = Unwrap(value).find(key);
  if (found == Unwrap(value).end()) return {document, nullptr, value, key};
  return {document, &*found, nullptr, {}};
}

std::vector<Json> Json::Items() const {
  if (Exists() && !IsArray()) Reject("expected an array");
  std::vector<Json> items;
  items.reserve(Unwrap(value).size());
  for (const Value& item : Unwrap(value)) items.push_back({document, &item, nullptr, {}});
  return items;
}

std::vector<std::string> Json::Keys() const {
  if (Exists() && !IsObject()) Reject("expected an object");
  std::vector<std::string> keys;
  for (const auto& item : Unwrap(value).items()) keys.push_back(item.key());
  return keys;
}

void Json::Reject(std::string_view problem) const {
  // For an absent member the search looks for its holder and puts that path in front of the key:
  // "Speed" missing from element 3 gives "[3].Speed".
  std::string place = value != nullptr ? "" : "." + absentKey;
  FindPlace(document->root, value != nullptr ? value : holder, place);
  if (place.starts_with('.')) place.replace(0, 1, ": ");
  Fail("{}{}: {}", document->origin, place, problem);
}

template <>
bool Json::As<bool>() const {
  if (!Unwrap(value).is_boolean()) Reject("expected true or false");
  return Unwrap(value).get<bool>();
}

template <>
double Json::As<double>() const {
  if (!IsNumber()) Reject("expected a number");
  return Unwrap(value).get<double>();
}

template <>
float Json::As<float>() const {
  const double number = As<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) Reject("the number is too large");
  return static_cast<float>(number);
}

template <>
std::int64_t Json::As<std::int64_t>() const {
  if (!Unwrap(value).is_number_integer()) Reject("expected a whole number");
  // The parser keeps large positive numbers as unsigned, and those from 2^63 up do not fit the
  // signed result.
  if (As<double>() >= 0x1p63) Reject("the number is too large");
  return Unwrap(value).get<std::int64_t>();
}

template <>
int Json::As<int>() const {
  const auto number = As<std::int64_t>();
  // 3000000000 passes the 64-bit read and is refused here where int has 32 bits.
  if (!std::in_range<int>(number)) Reject("the number is too large");
  return static_cast<int>(number);
}

template <>
std::string Json::As<std::string>() const {
  if (!IsString()) Reject("expected a text");
  return Unwrap(value).get<std::string>();
}

template <>
Vec2 Json::As<Vec2>() const {
  return ReadVector<Vec2>(*this);
}

template <>
Vec3 Json::As<Vec3>() const {
  return ReadVector<Vec3>(*this);
}

template <>
Color Json::As<Color>() const {
  const std::optional<Color> color = Color::Parse(As<std::string>());
  if (!color) Reject("expected a colour such as \"#ffb627\"");
  return *color;
}

}  // namespace ink
