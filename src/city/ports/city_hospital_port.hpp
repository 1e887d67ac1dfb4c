// What the alliance-versus-alliance duel asks of the city: the building details of the city's
// hospital in its battlefield mode (the duel's injured troops, timer and heal). Provided by the city
// subsystem; without it, or without a hospital, nothing opens. Main thread only.
#pragma once

namespace bluegray {

class CityHospitalPort {
  public:
    virtual ~CityHospitalPort() = default;
    // True when the window is on its way.
    virtual bool OpenAvAHospital() { return false; }
};

}  // namespace bluegray
