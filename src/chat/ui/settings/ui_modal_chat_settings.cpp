/*
 * Fills a vertical scroll with one sample chat row per bubble, built anew by Set at each showing
 * and whenever the personalize event is raised. The subscription lasts from OnEnable to OnDisable,
 * so a hidden list does no rebuilding. Build makes the root inactive first, so that the scroller
 * is in place before OnEnable runs Set.
 */
#include "chat/ui/settings/ui_modal_chat_settings.hpp"

#include <vector>

#include "chat/ui/settings/chat_bubbles.hpp"
#include "chat/ui/views/ui_chat_message_views.hpp"
#include "core/game/game_manager_events.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::chat {

void UIModalChatSettings::OnEnable() {
    refreshed_ = GameManagerEvents::OnRefreshChatPersonalize.Subscribe([this] { Set(); });
    Set();
}

void UIModalChatSettings::OnDisable() {
    refreshed_ = Subscription();
}

void UIModalChatSettings::Set() {
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    // A copy of the child list, so that the loop does not walk a list that the destroy calls
    // change.
    const std::vector<SceneObject*> old = content->Object().Children();
    for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);
    float y = 0;
    for (const ChatBubbleRow& row : PlayerChatBubbleRows()) {
        UIBaseChatMessage* view = BuildTextRow(content->Object(), UIBaseChatMessage::SenderType::Others);
        view->Object().SetName(row.bubble->Id().empty() ? "Default" : row.bubble->Id());
        view->Object().SetActive(true);
        view->SetForDisplay(row.bubble, row.showFrame, row.isSelected);
        if (auto* rect = view->Object().GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {0, y - kTextRowHeight / 2};
        }
        // Here y is the top edge of the next row, counted down from 0. The first row's centre lies
        // half a row height below the top, the second's one and a half; after three rows -y is the
        // content height, three rows.
        y -= kTextRowHeight;
    }
    content->sizeDelta.y = -y;
}

UIModalChatSettings* UIModalChatSettings::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Chat Settings", &parent, {1040, 1200});
    root->SetActive(false);
    auto* panel = root->AddComponent<UIModalChatSettings>();
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", root, {1040, 1200}, {});
    scroll->horizontal = false;
    panel->_scroller = Weak<ScrollRect>(scroll);
    return panel;
}

}  // namespace bluegray::chat
