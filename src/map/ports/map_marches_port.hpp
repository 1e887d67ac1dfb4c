// What the kingdom map asks of the marches: the marches of a newly subscribed cell and single march
// refreshes (MarchManager::AddMarch), dropping every map march, and dropping those outside the
// subscribed cells. Provided by the marches subsystem; without it the map shows no march.
// Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray {

class MapMarchesPort {
  public:
    virtual ~MapMarchesPort() = default;
    // One march object of the map's zone contents or of a march refresh.
    virtual void AddMarch(const JsonNode& /*march*/) {}
    virtual void ClearMarches() {}
    virtual void CleanMarchesNotInView() {}
};

}  // namespace bluegray
