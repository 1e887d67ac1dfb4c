/*
 * Builds and fills the widget-based list in which a player picks a chat bubble. Build prepares one
 * hidden row template and a grid; each time the list is enabled, PopulateBubbleList clears the
 * grid and clones the template once per row from PlayerChatBubbleRows. Every clone binds its own
 * child widgets before Init fills them, and its button passes the choice on to
 * UseVanityChatBubble. The child names in the template and the paths in BindParts must stay the
 * same.
 */
#include "chat/ui/settings/ui_chat_settings.hpp"

#include <string>
#include <utility>
#include <vector>

#include "chat/ui/settings/chat_bubbles.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray::chat {
namespace {

constexpr int kBubbleRowWidth = 900;
constexpr int kBubbleRowHeight = 130;
// Dark ink on the rows' light plates.
constexpr Color kBubbleRowInk{0.1f, 0.1f, 0.1f, 1};

SceneObject* BubbleListPlace(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

WidgetSprite* BubbleListSprite(const std::string& name, SceneObject* parent, Vector3 at, int width,
                               int height, const std::string& sprite) {
    auto* picture = BubbleListPlace(name, parent, at)->AddComponent<WidgetSprite>();
    picture->SetDimensions(width, height);
    picture->spriteName = sprite;
    return picture;
}

template <typename T>
Weak<T> BubbleRowPart(SceneObject& row, const char* path) {
    // A missing child or component gives an empty handle, which Init and BindParts test before
    // use.
    SceneObject* part = row.Find(path);
    return Weak<T>(part != nullptr ? part->GetComponent<T>() : nullptr);
}

// The row template: a light plate with the avatar at the left, the title on the bubble's frame,
// and at the right the check mark or the use button in its place.
SceneObject* BuildBubbleRowTemplate(SceneObject& parent) {
    SceneObject* row = BubbleListPlace("Row Template", &parent, {});
    // The template itself stays hidden; CreateItem activates each clone.
    row->SetActive(false);
    row->AddComponent<WidgetSprite>()->SetDimensions(kBubbleRowWidth, kBubbleRowHeight);
    BubbleListSprite("Avatar", row, {-370, 0, 0}, 100, 100, std::string());
    BubbleListSprite("Bubble Frame", row, {-20, 0, 0}, 520, 96, std::string());
    auto* title = BubbleListPlace("Title", row, {-20, 0, 0})->AddComponent<WidgetLabel>();
    title->SetDimensions(480, 40);
    title->color = kBubbleRowInk;
    BubbleListSprite("Selected", row, {340, 0, 0}, 60, 60, "checkmark");
    // Shares its place with the check mark, which works because Init shows one of the two and
    // hides the other.
    SceneObject* use = BubbleListPlace("Use", row, {340, 0, 0});
    use->AddComponent<WidgetSprite>()->SetDimensions(180, 70);
    auto* caption = BubbleListPlace("Label", use, {})->AddComponent<WidgetLabel>();
    caption->SetDimensions(160, 40);
    caption->color = kBubbleRowInk;
    caption->text = texts::Term("Use");
    // Comes after the sprite has its 180 x 70 size, since the collider takes its size from the
    // widget.
    use->AddComponent<WidgetCollider>()->ResizeToWidget();
    use->AddComponent<WidgetButton>();
    row->AddComponent<UIChatBubbleListing>()->BindParts();
    return row;
}

}  // namespace

// Looks the parts up by name below this row. It runs on the template and again on every clone, so
// that a clone's handles and click callback refer to its own parts.
void UIChatBubbleListing::BindParts() {
    SceneObject& row = Object();
    bubbleFrame = BubbleRowPart<WidgetSprite>(row, "Bubble Frame");
    isSelected = BubbleRowPart<WidgetSprite>(row, "Selected");
    title = BubbleRowPart<WidgetLabel>(row, "Title");
    button = BubbleRowPart<WidgetButton>(row, "Use");
    userAvatarSprite = BubbleRowPart<WidgetSprite>(row, "Avatar");
    if (WidgetButton* use = button.Get()) {
        // The callback holds a weak handle, so a click that comes after the row was destroyed does
        // nothing.
        const Weak<UIChatBubbleListing> self(this);
        use->onClick = {[self] {
            if (UIChatBubbleListing* listing = self.Get()) listing->OnUseButtonPressed();
        }};
    }
}

// Expects BindParts to have run; parts that are not bound are skipped. A null bubble leaves the
// row unchanged.
void UIChatBubbleListing::Init(std::shared_ptr<ItemChatBubble> bubble, bool showFrame, bool selected) {
    if (bubble == nullptr) return;
    // OnUseButtonPressed reads this flag later. It lives in the bubble's data, not in the row, so
    // it must be written even when false to clear an earlier selection.
    if (auto* data = bubble->TypedData()) data->IsSelected = selected;
    // The parameter is empty after the move; the lines below have to use the member.
    chatBubble = std::move(bubble);
    if (WidgetLabel* label = title.Get()) {
        label->text = chatBubble->GetTitle();
        // On the bubble's frame the title is light; on the row's light plate it is dark.
        label->color = showFrame ? Color::White() : kBubbleRowInk;
    }
    if (WidgetSprite* frame = bubbleFrame.Get()) {
        frame->Object().SetActive(showFrame);
        frame->spriteName = chatBubble->GetBubbleFrame();
    }
    if (WidgetSprite* mark = isSelected.Get()) mark->Object().SetActive(selected);
    if (WidgetButton* use = button.Get()) use->Object().SetActive(!selected);
    if (WidgetSprite* avatar = userAvatarSprite.Get()) {
        // Before the user is loaded the avatar gets no sprite name.
        const auto& user = Game::Instance().m_User;
        avatar->spriteName = user != nullptr ? Utils::GetAvatarIconName(static_cast<int>(user->PlayerSide),
                                                                        static_cast<int>(user->Avatar))
                                             : std::string();
    }
}

void UIChatBubbleListing::OnUseButtonPressed() {
    if (chatBubble == nullptr) return;
    const auto* data = chatBubble->TypedData();
    // The bubble in use is not sent again, even if its button is pressed.
    if (data != nullptr && data->IsSelected) return;
    IUseVanityChatBubble();
}

void UIChatBubbleListing::IUseVanityChatBubble() {
    // Passes false, so no refresh event is raised; the marks are worked out anew when
    // PopulateBubbleList next runs.
    if (chatBubble != nullptr) UseVanityChatBubble(ChatBubbleItemId(*chatBubble), false);
}

// Rebuilding on each enable picks up bubbles and a selection that changed while the list was
// closed.
void UIChatSettings::OnEnable() {
    PopulateBubbleList();
}

void UIChatSettings::OnDisable() {
    ClearItems();
}

// Clears first so that repeated calls do not double the rows, and lays the grid out once after the
// last row is in.
void UIChatSettings::PopulateBubbleList() {
    ClearItems();
    for (const ChatBubbleRow& row : PlayerChatBubbleRows())
        CreateItem(row.bubble, row.showFrame, row.isSelected);
    if (WidgetGrid* grid = itemsGrid.Get()) grid->Reposition();
}

void UIChatSettings::ClearItems() {
    WidgetGrid* grid = itemsGrid.Get();
    // Without a grid there are no rows to clear.
    if (grid == nullptr) return;
    // A destroyed child leaves its parent's list at the end of the frame: each is destroyed once.
    const std::vector<SceneObject*> rows = grid->Object().Children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) DestroyImmediate(*it);
}

// Returns null when the grid, the template or the bubble is missing, or when the clone has no
// listing component.
UIChatBubbleListing* UIChatSettings::CreateItem(std::shared_ptr<ItemChatBubble> chatBubble, bool showFrame,
                                                bool isSelected) {
    WidgetGrid* grid = itemsGrid.Get();
    const SceneObject* original = itemTemplate.Get();
    if (grid == nullptr || original == nullptr || chatBubble == nullptr) return nullptr;
    SceneObject* row = Instantiate(*original, &grid->Object());
    // The default bubble can have an empty id, so the row gets a readable name instead.
    row->SetName(chatBubble->Id().empty() ? "Default" : chatBubble->Id());
    row->SetActive(true);
    if (auto* widget = row->GetComponent<Widget>()) {
        // Left edge at 0 and right edge at 1 of the grid stretch the row across the grid's width;
        // ResetAnchors follows once both sides are set.
        widget->leftAnchor.target = Weak<SceneObject>(&grid->Object());
        widget->leftAnchor.Set(0, 0);
        widget->rightAnchor.target = Weak<SceneObject>(&grid->Object());
        widget->rightAnchor.Set(1, 0);
        widget->ResetAnchors();
    }
    auto* listing = row->GetComponent<UIChatBubbleListing>();
    if (listing == nullptr) return nullptr;
    // Must come before Init, which writes through the handles that are bound here.
    listing->BindParts();
    listing->Init(std::move(chatBubble), showFrame, isSelected);
    return listing;
}

UIChatSettings* UIChatSettings::Build(SceneObject& parent) {
    SceneObject* root = BubbleListPlace(kObjectName, &parent, {});
    // Inactive while it is put together, so that OnEnable does not fill the list before
    // itemTemplate and itemsGrid are set.
    root->SetActive(false);
    root->AddComponent<WidgetPanel>();
    auto* list = root->AddComponent<UIChatSettings>();
    list->itemTemplate = Weak<SceneObject>(BuildBubbleRowTemplate(*root));
    auto* grid = BubbleListPlace("Grid", root, {0, 480, 0})->AddComponent<WidgetGrid>();
    grid->arrangement = WidgetGrid::Arrangement::Vertical;
    grid->cellWidth = static_cast<float>(kBubbleRowWidth);
    // The 130-unit row plus a gap of 10 gives a step of 140 from one row to the next.
    grid->cellHeight = static_cast<float>(kBubbleRowHeight + 10);
    list->itemsGrid = Weak<WidgetGrid>(grid);
    return list;
}

}  // namespace bluegray::chat
