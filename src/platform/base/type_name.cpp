/*
 * Turns a type's runtime name into readable text and drops a leading project namespace.
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace ink {

std::string TypeName(const std::type_info& type) {
  constexpr std::string_view kNamespace = "ink::";
  // The demangler allocates with malloc, hence `free`; it returns null on failure, and the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string_view name = readable ? readable.get() : type.name();
  if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
  return std::string(name);
}

}  // namespace ink
