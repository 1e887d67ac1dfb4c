// The current city view of the agents: the service locator's entry of AgentCityView.
#include "city/agents/agent_city_view.hpp"

#include "foundation/engine/service_locator.hpp"

namespace bluegray {

AgentCityView::~AgentCityView() {
    Withdraw(this);
}

AgentCityView* AgentCityView::Current() {
    return ServiceLocator::Has<AgentCityView>() ? ServiceLocator::Get<AgentCityView>() : nullptr;
}

void AgentCityView::MakeCurrent(AgentCityView* view) {
    // A newer city view replaces the one before: no second registration to complain of.
    if (ServiceLocator::Has<AgentCityView>()) ServiceLocator::Unregister<AgentCityView>();
    if (view != nullptr) ServiceLocator::Register<AgentCityView>(view);
}

void AgentCityView::Withdraw(AgentCityView* view) {
    if (view != nullptr && Current() == view) ServiceLocator::Unregister<AgentCityView>();
}

}  // namespace bluegray
