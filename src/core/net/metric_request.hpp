// The metric request of the request interface: while the remote flags allow tracking events, the
// metric goes to the analytics services (its parameters as texts) and to the server on
// "city.trackingHandler." + the name with the parameters as its body. Main thread only.
#pragma once

#include <string>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

// Ends at once while tracking events are off; otherwise waits for the server's reply (none is
// asked for without a connection). An analytics failure is logged and the request still goes.
Routine SendMetricRequest(std::string name, JsonObject parameters);

}  // namespace bluegray
