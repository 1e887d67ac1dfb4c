// The marches' screen names that the city shows: the content views of the building details window
// for the garrison and the rally point, which the marches subsystem builds. Declared here, beside
// the ports the marches answer for the city, until that subsystem exists (without it the names get
// placeholders).
#pragma once

namespace bluegray::marches_screens {

inline constexpr const char* Garrison = "Content View - Garrison";
inline constexpr const char* RallyPoint = "Content View - Rally Point";

}  // namespace bluegray::marches_screens
