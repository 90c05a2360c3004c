#pragma once

#include <string>
#include <typeinfo>

namespace ink {

/// A type's name as the source spells it, without the project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace ink
