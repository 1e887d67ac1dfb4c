// Included before every source file of the project's targets, through the precompiled header
// (cmake/bluegray_precompiled.hpp) or, where that is turned off, on its own (bluegray_precompile in
// BluegrayTargets.cmake). It only declares what spares each file compiling library code again.
#pragma once

#include <fmt/core.h>

// The formatting engine behind fmt::format and every log entry is compiled into the fmt library:
// without this declaration each file that formats or logs would compile its own copy (a fifth of a
// typical file's build time, more with the sanitizers). The library on this system is built with
// g++; clang (the fuzz build) names this instantiation differently, so there each file keeps its copy.
#if !defined(__clang__)
FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>&, string_view,
                                              basic_format_args<FMT_BUFFER_CONTEXT(char)>, locale_ref);
}  // namespace detail
FMT_END_NAMESPACE
#endif
