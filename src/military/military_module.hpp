// The research and troops domain's module: reads the research level table and the troop catalogue
// of the configuration, handles the research and troop pushes on the main thread, shows the login's
// heal and liberation timers, builds the college window with its research tree and the troop
// windows (barracks, hospital, prison camp, the troop stats and upgrade modals), answers the
// interface's research queue count and the model's research names. Installed once by the
// composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "military/military_answers.hpp"
#include "military/troops/marches_troops_answers.hpp"
#include "military/ui/skill_tree_items.hpp"

namespace bluegray::military {

class MilitaryModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "military"; }
    void Install(DomainContext& context) override;

  private:
    MilitaryAnswers answers_;
    MarchesTroopsAnswers marchesTroops_;
    SkillTreeItems skillTreeItems_;
};

}  // namespace bluegray::military
