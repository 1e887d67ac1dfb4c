// The chat domain's module: its answers to the chat questions (ChatPort), the clearing of the
// channels before every login, the full chat window, the user menu and the preview strip. Installed once by
// the composition root; main thread only.
#pragma once

#include "chat/chat_answers.hpp"
#include "core/game/domain_module.hpp"

namespace bluegray {

class ChatModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "chat"; }
    void Install(DomainContext& context) override;

  private:
    chat::ChatAnswers answers_;
};

}  // namespace bluegray
