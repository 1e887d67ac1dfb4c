/*
 * Fills and builds the view shown when the rally list is empty. Build creates the labels and the
 * button and keeps weak links to them; Setup then asks the window rules what to show and applies
 * the answer.
 */
#include "marches/ui/ui_window_rally_empty_screen.hpp"

#include "marches/rallies/rally_window_rules.hpp"
#include "marches/ui/rally_window_shared.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIWindowRallyEmptyScreen::Setup(bool isEnabled, Rally::RallyType rallyType) {
    // The rules decide from three inputs: the caller's flag, alliance membership and the tab's
    // rally type. Setup only applies their answer.
    const rally_window::EmptyView empty =
        rally_window::DescribeEmpty(isEnabled, rally_window_ui::InAlliance(), rallyType);
    Object().SetActive(empty.Shown);
    views::SetText(_title, texts::Term(empty.TitleTerm));
    views::Show(_subTitle, empty.SubtitleShown);
    if (empty.SubtitleShown) views::SetText(_subTitle, texts::Term(empty.SubtitleTerm));
    // Needs both flags, so the button is never switched on while the view itself is off.
    views::Show(_joinAllianceButton, empty.Shown && empty.JoinAllianceShown);
}

UIWindowRallyEmptyScreen* UIWindowRallyEmptyScreen::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* empty = MakeRect("Empty View", &parent, {900, 400}, {0, 100});
    auto* view = empty->AddComponent<UIWindowRallyEmptyScreen>();
    Text* title = Label("Title", empty, {880, 90}, {0, 120}, 34);
    title->alignment = Text::Alignment::Center;
    view->_title = Weak<Text>(title);
    Text* subtitle = Label("Subtitle", empty, {880, 90}, {0, 20}, 26);
    subtitle->alignment = Text::Alignment::Center;
    view->_subTitle = Weak<Text>(subtitle);
    view->_joinAllianceButton =
        Weak<Button>(MakeButton("Join Alliance", empty, {360, 90}, {0, -110}, TermKey{"JoinAlliance"}));
    return view;
}

}  // namespace bluegray
