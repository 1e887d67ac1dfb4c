/*
 * Passes the HUD's calls on to the hospital button and the score board. Each is looked up at the
 * time of the call, so while one is absent its commands do nothing.
 */
#include "ava/ava_hud_answers.hpp"

#include "ava/ui/ui_ava_hospital_button.hpp"
#include "ava/ui/ui_component_ava_status.hpp"

namespace bluegray::ava {

bool AvAHudAnswers::HasAvAHospitalButton() const {
    return UIAvAHospitalButton::Find() != nullptr;
}

void AvAHudAnswers::ToggleAvAHospitalButton(bool visible) {
    if (UIAvAHospitalButton* button = UIAvAHospitalButton::Find()) button->ToggleVisibility(visible);
}

// Asked of the class, so it needs no button in the scene.
bool AvAHudAnswers::HasInjuredAvATroops() const {
    return UIAvAHospitalButton::HasInjuredTroops();
}

void AvAHudAnswers::StartAvAStatusTimer() {
    if (UIComponentAvAStatus* board = UIComponentAvAStatus::Find()) board->StartTimer();
}

void AvAHudAnswers::RefreshAvAStatus() {
    if (UIComponentAvAStatus* board = UIComponentAvAStatus::Find()) board->Refresh();
}

}  // namespace bluegray::ava
