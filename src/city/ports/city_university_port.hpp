// What the domains above the city ask of its university: the building details window opened on the
// university's research view of one category, as a player's way to the research a locked feature
// waits for, and the open window's college turned to one category for a guide. Provided by the
// city subsystem; without it, or without a university in the city,
// nothing opens and the answer is false. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class CityUniversityPort {
  public:
    virtual ~CityUniversityPort() = default;
    // Every screen goes, the university's tile becomes the active one and the building details
    // window opens alone on its research view of `category` (not in guide mode); false, with
    // nothing shown, when the city has no university.
    virtual bool OpenUniversityResearch(std::int32_t /*category*/) { return false; }
    // The building details window (when it exists) turns its college to `category` in guide mode
    // half a second on (UIWindowBuildingDetails::SetUniversity).
    virtual void SetUniversityTabForGuide(std::int32_t /*category*/) {}
};

}  // namespace bluegray
