/*
 * Builds the ledger window's objects and writes the chosen page into its label, which the
 * component holds only weakly.
 */
#include "fixture_domain/ui/ui_window_ledger.hpp"

#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::fixture_domain {

void UIWindowLedger::ShowPage(std::int32_t page) {
    shownPage = page;
    // The page number is kept even if the label is unset or destroyed; only the text is skipped
    // then. Page 3 reads "Page 3".
    if (Text* text = _page.Get()) text->text = "Page " + std::to_string(page);
}

SceneObject* UIWindowLedger::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    views::Picture("Background", root, {1080, 1920}, {0, 0}, "window_background")->raycastTarget = true;
    auto* window = root->AddComponent<UIWindowLedger>();
    window->_page = Weak<Text>(views::Label("Page", root, {800, 90}, {0, 0}, 44));
    return root;
}

}  // namespace bluegray::fixture_domain
