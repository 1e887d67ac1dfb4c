#include "ava/ava_hud_answers.hpp"

#include "ava/ui/ui_ava_hospital_button.hpp"

namespace bluegray::ava {

bool AvAHudAnswers::HasAvAHospitalButton() const {
    return UIAvAHospitalButton::Find() != nullptr;
}

void AvAHudAnswers::ToggleAvAHospitalButton(bool visible) {
    if (UIAvAHospitalButton* button = UIAvAHospitalButton::Find()) button->ToggleVisibility(visible);
}

bool AvAHudAnswers::HasInjuredAvATroops() const {
    return UIAvAHospitalButton::HasInjuredTroops();
}

}  // namespace bluegray::ava
