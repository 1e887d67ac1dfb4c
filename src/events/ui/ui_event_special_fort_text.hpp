// The help texts of the special-fort event in the details panel: the Halloween wording for the
// Halloween theme, the generic wording for every other theme. Main thread only.
#pragma once

#include "model/state/event_theme.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class SceneObject;
class Text;

class UIEventSpecialFortText final : public Component {
  public:
    Weak<Text> specialEventHowItWorksDescription, specialEventRulesTitle, specialEventRulesDescription,
        specialEventRulesStaminaCost, specialEventSummonTitle, specialEventSummonDescription,
        specialEventCommanderTitle, specialEventCommanderDescription;

    void SetSpecialFortText(EventTheme specialFortEventTheme);

    // The texts under the panel's special-fort holder, shown with it.
    static UIEventSpecialFortText* Build(SceneObject& holder);
    // The details panel's special-fort hook: the texts are built into the holder on first use.
    static void InstallHook(DomainContext& context);
};

}  // namespace bluegray
