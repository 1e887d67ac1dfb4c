// What the building windows ask of the troops subsystem: the troops at home for the barracks line,
// and the hospital content view's selection, limit and battlefield mode for the hospital line and
// the battlefield hospital. Each hospital question takes the hospital content view the details
// window hosts. Provided by the research and troops subsystem; without it no troop is at home, no
// troop is selected and no hospital is a battlefield hospital. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

class SceneObject;

class CityTroopsPort {
  public:
    virtual ~CityTroopsPort() = default;

    // Game::CalculateTotalTroops(inBarracks = true).
    virtual std::int64_t TotalTroopsInBarracks() const { return 0; }
    // UIWindowHospital::SetAvAHospital on the hosted hospital view.
    virtual void SetAvAHospital(SceneObject& /*hospitalView*/) {}
    virtual bool IsAvAHospital(const SceneObject& /*hospitalView*/) const { return false; }
    // UIWindowHospital::SelectedInjuredTroopsToHeal and MaxAllowedInjuredTroops.
    virtual std::uint64_t SelectedInjuredTroopsToHeal(const SceneObject& /*hospitalView*/) const { return 0; }
    virtual std::uint64_t MaxAllowedInjuredTroops(const SceneObject& /*hospitalView*/) const { return 0; }
};

}  // namespace bluegray
