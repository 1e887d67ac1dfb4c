// The precompiled header of the project's libraries and programs (bluegray_precompile in
// BluegrayTargets.cmake): the standard and library headers that most files include, compiled once
// per build instead of once per file. A file still includes everything it uses itself.
#pragma once

#include <fmt/core.h>

// The formatting engine behind fmt::format and every log entry is compiled into the fmt library:
// without this declaration each file that formats or logs would compile its own copy (a fifth of a
// typical file's build time, more with the sanitizers).
FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>&, string_view,
                                              basic_format_args<FMT_BUFFER_CONTEXT(char)>, locale_ref);
}  // namespace detail
FMT_END_NAMESPACE

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <boost/json.hpp>
