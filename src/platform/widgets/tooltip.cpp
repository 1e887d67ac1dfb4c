#include "platform/widgets/tooltip.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

void TooltipTrigger::ShowTooltip() {
    if (TooltipManager* manager = TooltipManager::Instance()) {
        manager->Show(*this);
    } else {
        log::Warn("a tooltip cannot show: there is no tooltip manager");
    }
}

TooltipManager* TooltipManager::Instance() {
    return FindObjectOfType<TooltipManager>();
}

Weak<SceneObject> TooltipManager::Style(const std::string& name) const {
    const auto found = styles_.find(name);
    return found != styles_.end() ? found->second : Weak<SceneObject>();
}

Weak<SceneObject> TooltipManager::StyleNamed(const std::string& name) {
    const TooltipManager* manager = Instance();
    return manager != nullptr ? manager->Style(name) : Weak<SceneObject>();
}

std::string TooltipManager::Substitute(const std::string& templateText,
                                       const std::map<std::string, std::string>& parameters) {
    std::string out;
    std::size_t at = 0;
    while (at < templateText.size()) {
        const std::size_t open = templateText.find('%', at);
        if (open == std::string::npos) break;
        const std::size_t close = templateText.find('%', open + 1);
        if (close == std::string::npos) break;
        out.append(templateText, at, open - at);
        const auto found = parameters.find(templateText.substr(open + 1, close - open - 1));
        if (found != parameters.end()) {
            out += found->second;
            at = close + 1;
        } else {
            // Not a parameter: the first "%" is plain text, the second may open a placeholder.
            out += '%';
            at = open + 1;
        }
    }
    out.append(templateText, at, std::string::npos);
    return out;
}

void TooltipManager::Show(TooltipTrigger& trigger) {
    Hide();
    const Weak<SceneObject> style = trigger.tooltipStyle ? trigger.tooltipStyle : defaultStyle;
    routine_ = StartRoutine(ShowRoutine(Weak<TooltipManager>(this), style, trigger.Parameters(),
                                        Weak<SceneObject>(&trigger.Object())));
}

void TooltipManager::Hide() {
    routine_.Stop();
    if (SceneObject* root = current_.root.Get()) Destroy(root);
    current_ = {};
    if (SceneObject* area = dismissArea.Get()) area->SetActive(false);
}

Routine TooltipManager::ShowRoutine(Weak<TooltipManager> self, Weak<SceneObject> style,
                                    std::map<std::string, std::string> parameters, Weak<SceneObject> near) {
    TooltipManager* manager = self.Get();
    SceneObject* source = style.Get();
    if (!manager || !source) co_return;
    SceneObject* holder = manager->container ? manager->container.Get() : &manager->Object();
    SceneObject* copy = InstantiateWithReferences(*source, holder);
    copy->SetActive(false);
    DisplayedTooltip shown;
    shown.root = Weak<SceneObject>(copy);
    shown.trigger = near;
    for (TooltipTextField* field : copy->GetComponentsInChildren<TooltipTextField>(true)) {
        if (Text* label = field->Object().GetComponent<Text>()) {
            label->text = Substitute(field->templateText, parameters);
            shown.textFields.push_back({Weak<Text>(label), field->templateText});
        }
    }
    // Next to the control that asked.
    RectTransform* rect = copy->GetComponent<RectTransform>();
    const SceneObject* control = near.Get();
    const RectTransform* anchor = control ? control->GetComponent<RectTransform>() : nullptr;
    if (rect && anchor) rect->SetPosition(anchor->position());
    manager->current_ = shown;
    co_await NextFrame{};
    manager = self.Get();
    if (!manager || !shown.root) co_return;
    copy->SetActive(true);
    if (SceneObject* area = manager->dismissArea.Get()) area->SetActive(true);
    const std::vector<ShowStep> steps = manager->showSteps_;  // a step may add steps
    for (const ShowStep& step : steps) step(manager->current_);
}

}  // namespace bluegray
