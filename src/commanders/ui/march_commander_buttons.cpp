// The commander avatars of the march popup and of a wonder's defender panel.
#include "commanders/ui/march_commander_buttons.hpp"

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

SceneObject* MarchCommanderButtons::BuildMarchCommanderButton(SceneObject& parent, float size,
                                                              std::uint32_t commanderId) {
    auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return nullptr;
    CommanderPopupButton* button = CommanderPopupButton::Build(parent, size);
    button->SetupForceEnabled(std::move(commander), true, 0, PlayerSide::None);
    button->ResetGrayscaleMaterial();
    return &button->Object();
}

SceneObject* MarchCommanderButtons::BuildReinforcementCommanderButton(SceneObject& parent, float size,
                                                                      std::uint32_t commanderId,
                                                                      std::int32_t level, std::int32_t side) {
    auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return nullptr;
    // A side outside the known ones reads as none.
    const PlayerSide shown = commander->staticData.HasSide && (side == 1 || side == 2)
                                 ? static_cast<PlayerSide>(side)
                                 : PlayerSide::None;
    CommanderPopupButton* button = CommanderPopupButton::Build(parent, size);
    button->SetupForReinforcements(std::move(commander), level, shown, false, 0);
    return &button->Object();
}

}  // namespace bluegray
