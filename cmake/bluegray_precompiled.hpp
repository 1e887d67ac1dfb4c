// The precompiled header of the project's libraries and programs (bluegray_precompile in
// BluegrayTargets.cmake): the standard and library headers that most files include, compiled once
// per build instead of once per file. A file still includes everything it uses itself.
#pragma once

#include "bluegray_prefix.hpp"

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
