// The quests domain's module: the quest questions it answers (QuestsPort), the quest text sources
// for the records, the quest pushes (the route list's quest group and the chapter refresh), the
// timed missions and their timers of the login data, and the per-login reset of the quest lists;
// and the achievements' share (quests/achievements/achievements_install.hpp). Installed once by
// the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "quests/quests_answers.hpp"

namespace bluegray {

class QuestsModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "quests"; }
    void Install(DomainContext& context) override;

  private:
    QuestsAnswers answers_;
};

}  // namespace bluegray
