// The current city view of the agents.
#include "city/agents/agent_city_view.hpp"

namespace bluegray {

namespace {
AgentCityView* current = nullptr;
}

AgentCityView::~AgentCityView() {
    Withdraw(this);
}

AgentCityView* AgentCityView::Current() {
    return current;
}

void AgentCityView::SetCurrent(AgentCityView* view) {
    current = view;
}

void AgentCityView::Withdraw(AgentCityView* view) {
    if (current == view) current = nullptr;
}

}  // namespace bluegray
