// Readable full names of C++ types ("bluegray::GameManager") for log lines and error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace bluegray {

std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace bluegray
