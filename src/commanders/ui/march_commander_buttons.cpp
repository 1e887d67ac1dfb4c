// The commander avatars of the march popup and of a wonder's defender panel.
#include "commanders/ui/march_commander_buttons.hpp"

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

SceneObject* MarchCommanderButtons::BuildMarchCommanderButton(SceneObject& parent, float size,
                                                              std::uint32_t commanderId) {
    auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    // Leaving before Build keeps an unknown id from putting an empty button under the parent. The
    // caller must handle the null result.
    if (!commander) return nullptr;
    CommanderPopupButton* button = CommanderPopupButton::Build(parent, size);
    // The button takes over this local pointer, so commander must not be used below this line.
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
    // The side had to be worked out above, because the next call moves the commander away. A side
    // of 2 is kept only if the commander has sides; a side of 3 becomes None.
    CommanderPopupButton* button = CommanderPopupButton::Build(parent, size);
    button->SetupForReinforcements(std::move(commander), level, shown, false, 0);
    return &button->Object();
}

SceneObject* MarchCommanderButtons::BuildReportCommanderTalents(
    SceneObject& parent, float size, std::uint32_t commanderId, std::int32_t side,
    const std::map<std::int32_t, std::int32_t>& talents) {
    auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return nullptr;
    CommanderWindowTalentsHelper* helper = CommanderWindowTalentsHelper::Build(parent, size);
    // One report, built from the id, side and talents passed in, serves each slot in the loop.
    const ScoutReportCommander report{commanderId, side, talents};
    for (CommanderWindowTalentSlot* slot : helper->TalentsList()) {
        // The commander is passed without a move because later slots need it too. Talent() is
        // asked after this call, so that it answers for the report's commander.
        slot->SetupForReport(commander, report);
        // A slot the commander has no talent for shows its empty medal without a level.
        if (slot->Talent() == nullptr) views::Show(slot->talentLevelLabel, false);
    }
    return &helper->Object();
}

std::string MarchCommanderButtons::CommanderAvatarPicture(std::uint32_t commanderId,
                                                          std::int32_t side) const {
    // Returns an empty path for an unknown commander. Unlike the reinforcement button, this does
    // not look at HasSide: a side of 1 or 2 goes straight to the path lookup, and other values
    // become None.
    const auto commander = CommandersHandler::Instance().GetCommander(commanderId);
    if (!commander) return {};
    const PlayerSide shown = side == 1 || side == 2 ? static_cast<PlayerSide>(side) : PlayerSide::None;
    return commander->GetCommanderAvatarPathWithSide(shown);
}

}  // namespace bluegray
