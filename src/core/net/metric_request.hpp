// The metric request of the request interface: while the remote flags allow tracking events, the
// metric goes to the analytics services (its parameters as texts) and to the server on
// "city.trackingHandler." + the name with the parameters as its body. Only a name of 1 to 64
// letters, digits and '_' is sent anywhere; another is logged and dropped. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

inline constexpr std::size_t kMaxMetricNameLength = 64;

// [A-Za-z0-9_]{1,64}: the metric names that may form a route.
bool IsMetricName(std::string_view name);

// Ends at once while tracking events are off; otherwise waits for the server's reply (none is
// asked for without a connection, which the debug log says). A name that is no metric name ends
// it at once. An analytics failure is logged and the request still goes.
Routine SendMetricRequest(std::string name, JsonObject parameters);

}  // namespace bluegray
