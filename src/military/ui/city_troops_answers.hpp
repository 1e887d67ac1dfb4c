// The troops subsystem's answers to the building windows: the troops at home for the barracks line
// and, on the hospital content view the details window hosts, its selection, its limit and its
// battlefield mode. Main thread only.
#pragma once

#include "city/ports/city_troops_port.hpp"

namespace bluegray::military {

class CityTroopsAnswers : public CityTroopsPort {
  public:
    std::int64_t TotalTroopsInBarracks() const override;
    void SetAvAHospital(SceneObject& hospitalView) override;
    bool IsAvAHospital(const SceneObject& hospitalView) const override;
    std::uint64_t SelectedInjuredTroopsToHeal(const SceneObject& hospitalView) const override;
    std::uint64_t MaxAllowedInjuredTroops(const SceneObject& hospitalView) const override;
};

}  // namespace bluegray::military
