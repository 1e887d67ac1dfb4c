/*
 * Opens the event modals by screen name through the screen opener. Each opener that has arguments
 * uses them twice: in a step text that spells out the set-up call, and in a lambda that makes that
 * call on the modal's set-up interface. The address of the duel rules comes from the settings,
 * with a default built on the product website, and the function that opens it in the browser also
 * serves as the button action of the "ava" help page.
 */
#include "events/ui/events_screens.hpp"

#include <utility>

#include "events/ui/ui_event_ranking_rows.hpp"
#include "foundation/text/client_context.hpp"
#include "foundation/text/links.hpp"
#include "model/state/ava_event.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/store/settings.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::events_screens {

using screen_opener::Open;
using screen_opener::StepText;

std::string AvaRulesAddress() {
    const std::string website = ClientContext::Product().Website;
    // With no website the default is empty rather than a bare path, and that emptiness is what
    // OpenAllianceDuelRules tests before it calls the browser.
    return Settings::Instance().GetString(
        AvaRulesAddressKey, website.empty() ? "" : website + "/support/alliance-versus-alliance");
}

void OpenAllianceDuelRules() {
    const std::string address = AvaRulesAddress();
    if (!address.empty()) Utils::OpenURL(address);
}

void OpenEventModalHowItWorks(std::shared_ptr<GameEvent> gameEvent, std::string eventType,
                              std::function<void()> action, std::string buttonLabel) {
    // This page takes nothing from the caller, so a null event or an empty action makes no
    // difference here.
    if (eventType == "miniWonders") {
        Open<HowItWorksSetup>(HowItWorks, false, StepText("SetMiniWonderEvent"),
                              [](HowItWorksSetup& s) { s.SetMiniWonderEvent(); });
        return;
    }
    // The caller's event, action and label are all replaced, then control falls through, so the
    // step text and the set-up below both see the replacements.
    if (eventType == "ava") {
        gameEvent = Game::Instance().AvAEvent;
        action = OpenAllianceDuelRules;
        buttonLabel = texts::Term("MoreInformation");
    }
    // Built as its own statement because the captures below move the arguments out. C++ leaves the
    // order of evaluation of call arguments open, so building it inside the call could read
    // strings that are already moved from.
    const std::string step = StepText("Set", gameEvent, eventType, action, buttonLabel);
    Open<HowItWorksSetup>(HowItWorks, false, step,
                          [gameEvent = std::move(gameEvent), eventType = std::move(eventType),
                           action = std::move(action), buttonLabel = std::move(buttonLabel)](
                              HowItWorksSetup& s) { s.Set(gameEvent, eventType, action, buttonLabel); });
}

void OpenModalHowItWorks(how_it_works::ModalType type, std::string param) {
    const std::string step = StepText("SetFixedPage", type, param);
    Open<HowItWorksSetup>(HowItWorks, false, step, [type, param = std::move(param)](HowItWorksSetup& s) {
        s.SetFixedPage(type, param);
    });
}

void OpenModalEventHowToGetPoints(std::shared_ptr<GameEvent> gameEvent) {
    // Same order as above: the text reads gameEvent before the capture empties it.
    const std::string step = StepText("SetData", gameEvent);
    Open<HowToGetPointsSetup>(
        HowToGetPoints, false, step,
        [gameEvent = std::move(gameEvent)](HowToGetPointsSetup& s) { s.SetData(gameEvent); });
}

void OpenEventRankingsModal(GameEvent::EventScope eventScope, std::shared_ptr<GameEvent> gameEvent) {
    // The modal fetches the boards itself as it is enabled.
    const std::string step = StepText("Setup", eventScope, gameEvent);
    Open<RankingsSetup>(
        Rankings, false, step,
        [eventScope, gameEvent = std::move(gameEvent)](RankingsSetup& s) { s.Setup(eventScope, gameEvent); });
}

void OpenModalEventRewards(EventRewardType rewardType, std::uint32_t userPosition,
                           std::uint32_t alliancePosition) {
    if (rewardType == EventRewardType::Referral) {
        Open<RewardsSetup>(Rewards, false, StepText("SetAsReferral"),
                           [](RewardsSetup& s) { s.SetAsReferral(); });
        return;
    }
    // The two places are plain numbers captured by copy, so here the step text can be built inside
    // the call.
    Open<RewardsSetup>(
        Rewards, false, StepText("SetAsEvent", userPosition, alliancePosition),
        [userPosition, alliancePosition](RewardsSetup& s) { s.SetAsEvent(userPosition, alliancePosition); });
}

void OpenAvaEventDetailsModal() {
    Open(AvADetails, false);
}

}  // namespace bluegray::events_screens
