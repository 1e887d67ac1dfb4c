/*
 * Shows the event's help texts, worded for its theme, in labels that are built on demand. The
 * callback that InstallHook registers on the details panel looks for this component under the
 * panel's holder, builds it there if it is missing, and then has SetSpecialFortText write the
 * wording. Build only lays out the labels and passes them no wording, so SetSpecialFortText has to
 * follow it.
 */
#include "events/ui/ui_event_special_fort_text.hpp"

#include "core/game/domain_module.hpp"

#include <string>

#include "events/ui/ui_event_details.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIEventSpecialFortText::SetSpecialFortText(EventTheme specialFortEventTheme) {
    const std::string kind = specialFortEventTheme == EventTheme::Halloween ? "Halloween" : "Generic";
    // Joins prefix, kind and part into one key: Halloween with EventRulesTitle gives
    // SpecialFortHalloweenEventRulesTitle. A part added below therefore needs a text under both
    // kinds.
    auto term = [&kind](const char* part) { return texts::Term("SpecialFort" + kind + part); };
    views::SetText(specialEventHowItWorksDescription, term("EventHowItWorksDescription"));
    views::SetText(specialEventRulesTitle, term("EventRulesTitle"));
    // The key part here is EventDescription, without the word Rules that the title and the stamina
    // cost carry.
    views::SetText(specialEventRulesDescription, term("EventDescription"));
    views::SetText(specialEventRulesStaminaCost, term("EventRulesStaminaCost"));
    views::SetText(specialEventSummonTitle, term("EventSummonTitle"));
    views::SetText(specialEventSummonDescription, term("EventSummonDescription"));
    views::SetText(specialEventCommanderTitle, term("EventCommanderTitle"));
    views::SetText(specialEventCommanderDescription, term("EventCommanderDescription"));
}

UIEventSpecialFortText* UIEventSpecialFortText::Build(SceneObject& holder) {
    using namespace views;
    // Below the holder's go-to-map button, where the prize list stands for other events.
    SceneObject* root = MakeRect("Special Fort Texts", &holder, {1000, 1000}, {0, -630});
    root->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* texts = root->AddComponent<UIEventSpecialFortText>();
    const Color gold = Utils::HexToColor("FFCE54");
    auto paragraph = [root](const char* name, float y, float height) {
        Text* text = Label(name, root, {960, height}, {0, y}, 24);
        // The wording varies with the theme while the box is fixed, so the font may shrink from 24
        // down to 12; the titles stay at 28.
        text->enableAutoSizing = true;
        text->fontSizeMin = 12;
        text->fontSizeMax = 24;
        return Weak<Text>(text);
    };
    // Taking y as a label's middle, this one spans 350 to 490 and the title below it 298 to 342; a
    // taller box has to push the later ones down.
    texts->specialEventHowItWorksDescription = paragraph("How It Works", 420, 140);
    texts->specialEventRulesTitle = Weak<Text>(Label("Rules Title", root, {960, 44}, {0, 320}, 28, gold));
    texts->specialEventRulesDescription = paragraph("Rules", 230, 130);
    texts->specialEventRulesStaminaCost = paragraph("Stamina Cost", 130, 60);
    texts->specialEventSummonTitle = Weak<Text>(Label("Summon Title", root, {960, 44}, {0, 60}, 28, gold));
    texts->specialEventSummonDescription = paragraph("Summon", -50, 170);
    texts->specialEventCommanderTitle =
        Weak<Text>(Label("Commander Title", root, {960, 44}, {0, -170}, 28, gold));
    texts->specialEventCommanderDescription = paragraph("Commander", -320, 240);
    return texts;
}

void UIEventSpecialFortText::InstallHook(DomainContext& context) {
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::SpecialFortText,
                    [](const UIEventDetails::KindCall& call) {
                        SceneObject* holder = call.panel._specialEventHolder.Get();
                        if (holder == nullptr || !call.event) return;
                        UIEventSpecialFortText* texts =
                            holder->GetComponentInChildren<UIEventSpecialFortText>(true);
                        // Searching before building lets a later event reuse the labels and only
                        // rewrite them.
                        if (texts == nullptr) texts = Build(*holder);
                        texts->SetSpecialFortText(call.event->EventTheme);
                    });
}

}  // namespace bluegray
