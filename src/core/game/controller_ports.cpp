/*
 * Answers the ports by forwarding to the main-scene controller: some calls go through the
 * controller_ reference, others read or write GameManager's static members directly. Provide
 * enters the object under its four interfaces and Withdraw takes it out again, so the two lists
 * have to name the same ports. The loader's events reach the private Fire function in two ways:
 * Raise runs the subscribers before it returns, while Post puts the work on the controller's
 * main-thread queue and carries no argument.
 */
#include "core/game/controller_ports.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"

#include <charconv>

namespace bluegray {

namespace {

// Fires one of the loader's events on the controller's shared event of the same name, when it has
// subscribers.
void Fire(PlayerLoaderEvent event, const std::string& argument) {
    using GM = GameManager;
    // There is no default branch, so an event without a case fires nothing. Only the gold amount
    // and the user's country use the argument.
    switch (event) {
        case PlayerLoaderEvent::UpdateEventPoints:
            GM::UpdateEventPoints.Invoke();
            return;
        case PlayerLoaderEvent::UpdateDailyTaskPoints:
            GM::UpdateDailyTaskPoints.Invoke();
            return;
        case PlayerLoaderEvent::UpdateUnreadThreads:
            GM::UpdateUnreadThreads.Invoke();
            return;
        case PlayerLoaderEvent::UpdateGoldAmount: {
            // The zero stays when parsing fails: "250" gives 250, "12x" gives 12, and an empty,
            // negative or too large number leaves 0, which is still announced.
            std::uint32_t amount = 0;
            std::from_chars(argument.data(), argument.data() + argument.size(), amount);
            GM::UpdateGoldAmount.Invoke(amount);
            return;
        }
        case PlayerLoaderEvent::UpdateHelpRequestsView:
            GM::UpdateHelpRequestsView.Invoke();
            return;
        case PlayerLoaderEvent::UpdateMarchMenu:
            GM::UpdateMarchMenu.Invoke();
            return;
        case PlayerLoaderEvent::UpdateIncomingMarches:
            GM::UpdateIncomingMarches.Invoke();
            return;
        case PlayerLoaderEvent::UpdateReinforcements:
            GM::UpdateReinforcements.Invoke();
            return;
        case PlayerLoaderEvent::UpdateUserCountry:
            GM::UpdateUserCountry.Invoke(argument);
            return;
        case PlayerLoaderEvent::CommandersRefreshed:
            GM::CommandersRefreshed.Invoke();
            return;
    }
}

}  // namespace

void ControllerPorts::Provide() {
    Ports::Provide<GameControllerPort>(*this);
    Ports::Provide<ReLoginPort>(*this);
    Ports::Provide<PlayerLoaderEventsPort>(*this);
    Ports::Provide<SnowSwitchPort>(*this);
}

// The controller calls this from OnDestroy and again from its destructor, so it has to bear a
// second call after the ports are already withdrawn.
void ControllerPorts::Withdraw() {
    Ports::Withdraw<GameControllerPort>(*this);
    Ports::Withdraw<ReLoginPort>(*this);
    Ports::Withdraw<PlayerLoaderEventsPort>(*this);
    Ports::Withdraw<SnowSwitchPort>(*this);
}

Component* ControllerPorts::RoutineHost() {
    return &controller_;
}
bool ControllerPorts::InCityView() const {
    return GameManager::inCityView;
}
bool ControllerPorts::IsCityViewActive() const {
    return controller_.IsCityViewActive();
}
bool ControllerPorts::IsShuttingDown() const {
    return GameManager::isShuttingDown;
}
void ControllerPorts::SetActiveView(SceneObject* view) {
    GameManager::ActiveView = view;
}
void ControllerPorts::CheckSwitchButtonState() {
    controller_.CheckSwitchButtonState();
}
void ControllerPorts::InitGame(bool blockUI) {
    // Without login parameters the controller leaves push messaging alone and goes straight to its
    // re-login.
    controller_.InitGame(std::nullopt, blockUI);
}

void ControllerPorts::LogMetric(const std::string& name, const MetricParameters& parameters) {
    JsonObject body;
    for (const auto& [key, value] : parameters) body[key] = value;
    controller_.LogMetric(name, body);
}

void ControllerPorts::LogMetricValues(const std::string& name, const JsonObject& parameters) {
    controller_.LogMetric(name, parameters);
}

void ControllerPorts::LogEnterStoreFromSystemMessage(std::int32_t packId) {
    controller_.LogEnterStoreFromSystemMessage(packId);
}

void ControllerPorts::ChangeAllianceResearch(std::shared_ptr<AllianceResearch> research) {
    // Without the main-scene controller there is no alliance screen to tell.
    if (GameManager* manager = GameManager::Instance())
        manager->instanceEvents.OnChangeAllianceResearch.Invoke(std::move(research));
}

void ControllerPorts::FireCommanderRefreshedEvent(std::uint32_t commanderId) {
    GameManagerEvents::CommanderRefreshed.Invoke(commanderId);
}

std::optional<Clock::TimePoint> ControllerPorts::CurrentUserLoggedInTime() const {
    // The minimum date marks that no login time is recorded; it becomes an empty optional so that
    // callers need not know the marker.
    if (GameManager::currentUserLoggedInTime == kMinDateTime) return std::nullopt;
    return GameManager::currentUserLoggedInTime;
}

void ControllerPorts::InitGame(std::optional<LoginParams> loginParams, bool /*fromPause*/) {
    // The fromPause flag changes nothing here, and empty login parameters are passed on as empty.
    controller_.InitGame(std::move(loginParams));
}

void ControllerPorts::Raise(PlayerLoaderEvent event, const std::string& argument) {
    Fire(event, argument);
}

void ControllerPorts::Post(PlayerLoaderEvent event) {
    // The event is copied into the task because Fire runs after this call has returned. With the
    // empty argument, a posted gold event would announce 0 and a posted country event an empty
    // string.
    GameManager::ScheduleTask([event] { Fire(event, {}); });
}

}  // namespace bluegray

namespace bluegray {
bool ControllerPorts::IsSnowFXOn() const {
    return GameManager::IsSnowFXOn();
}
}  // namespace bluegray
