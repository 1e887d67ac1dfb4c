/*
 * Forwards the city's troop questions: the barracks total goes to TroopCounts, the rest to the
 * UIWindowHospital component of the view passed in. No state is kept here, and the component is
 * looked up afresh on each call. A view without that component is no error: the setter then does
 * nothing, and the hospital queries give false or 0.
 */
#include "military/ui/city_troops_answers.hpp"

#include "military/troops/troop_counts.hpp"
#include "military/ui/ui_window_hospital.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::military {

std::int64_t CityTroopsAnswers::TotalTroopsInBarracks() const {
    return TroopCounts::Of().CalculateTotalTroops(true);
}

void CityTroopsAnswers::SetAvAHospital(SceneObject& hospitalView) {
    if (auto* hospital = hospitalView.GetComponent<UIWindowHospital>()) hospital->SetAvAHospital();
}

bool CityTroopsAnswers::IsAvAHospital(const SceneObject& hospitalView) const {
    const auto* hospital = hospitalView.GetComponent<UIWindowHospital>();
    return hospital != nullptr && hospital->IsAvAHospital();
}

std::uint64_t CityTroopsAnswers::SelectedInjuredTroopsToHeal(const SceneObject& hospitalView) const {
    const auto* hospital = hospitalView.GetComponent<UIWindowHospital>();
    return hospital != nullptr ? hospital->SelectedInjuredTroopsToHeal() : 0;
}

std::uint64_t CityTroopsAnswers::MaxAllowedInjuredTroops(const SceneObject& hospitalView) const {
    const auto* hospital = hospitalView.GetComponent<UIWindowHospital>();
    return hospital != nullptr ? hospital->MaxAllowedInjuredTroops : 0;
}

}  // namespace bluegray::military
