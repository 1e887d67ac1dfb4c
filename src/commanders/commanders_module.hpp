// The commanders domain's module: builds every commander of the configuration's "commanders"
// object on the controller's configuration event (and names them once in the log), applies the
// player's commander states, worn items, presets and stamina from the initial data, handles the
// hero, stamina, equipment, supply and expired-supply pushes, ends the applied-preset marker when the
// commander's pieces or skills change, empties the collection and the pending equipment edit before
// each login, and answers the other domains' commander questions (the opened chests among them)
// from one CommandersAnswers. Installed once by the composition root; main
// thread only.
#pragma once

#include "commanders/commanders_answers.hpp"
#include "commanders/ui/castle_leader_widgets.hpp"
#include "commanders/ui/line_up_commanders.hpp"
#include "commanders/ui/march_commander_buttons.hpp"
#include "commanders/ui/select_troops_commanders.hpp"
#include "core/game/domain_module.hpp"

namespace bluegray {

class CommandersModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "commanders"; }
    void Install(DomainContext& context) override;

  private:
    CommandersAnswers answers_;
    SelectTroopsCommanders selectTroopsCommanders_;
    MarchCommanderButtons marchCommanderButtons_;
    LineUpCommanders lineUpCommanders_;
    CastleLeaderWidgets castleLeaderWidgets_;
};

}  // namespace bluegray
