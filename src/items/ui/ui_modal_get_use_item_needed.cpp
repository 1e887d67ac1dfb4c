/*
 * Fills and shows two popups: one asks the player to get or use an item for gold, the other lists
 * received items in a grid. The Build functions create the widget trees and keep weak links to the
 * parts; the static show functions later find the screen by name, show it, and fill those parts
 * again. Callers get null when the screen cannot be shown. What carries over between showings is
 * the OK listener, which each filling replaces, and the close action, which is used up when the
 * popup is disabled.
 */
#include "items/ui/ui_modal_get_use_item_needed.hpp"

#include <cmath>

#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "model/items/item.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;

// Null covers two cases for the caller: a screen that is not registered, which is logged and never
// shown, and a screen of another class, which has already been shown when the cast fails and
// leaves no log line.
template <typename T>
T* ShowForced(const char* name) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(name)) {
        log::Warn("[items] no \"{}\" screen to show", name);
        return nullptr;
    }
    return dynamic_cast<T*>(screens->ShowScreen(name, true));
}

}  // namespace

// ---- UIModalGetUseItemNeeded

UIModalGetUseItemNeeded* UIModalGetUseItemNeeded::ShowModal(Action okAction, const std::string& text,
                                                            std::shared_ptr<Item> item) {
    // Hiding comes before showing, since the popup would otherwise be taken down with everything
    // else. Either manager may be absent, and the popup is still tried.
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    return ShowModalOnTop(std::move(okAction), text, std::move(item));
}

UIModalGetUseItemNeeded* UIModalGetUseItemNeeded::ShowModalOnTop(Action okAction, const std::string& text,
                                                                 std::shared_ptr<Item> item) {
    auto* modal = ShowForced<UIModalGetUseItemNeeded>(kScreenName);
    // The item is only read during this call, for its icon name and cost. The popup keeps no
    // pointer to it, so a later change to its GoldCost does not reach the label.
    if (modal) modal->SetValues(std::move(okAction), text, item);
    return modal;
}

UIModalGetUseItemNeeded* UIModalGetUseItemNeeded::ShowModalOnTop(Action okAction, Action closeAction,
                                                                 const std::string& text,
                                                                 std::shared_ptr<Item> item) {
    auto* modal = ShowModalOnTop(std::move(okAction), text, std::move(item));
    // Stored only once the popup is shown and filled. If the showing failed, the close action is
    // dropped without being run.
    if (modal) modal->_closeAction = std::move(closeAction);
    return modal;
}

void UIModalGetUseItemNeeded::SetValues(Action okAction, const std::string& text,
                                        const std::shared_ptr<Item>& item) {
    SetText(_statementLabel, text);
    Button* ok = _okButton.Get();
    // An earlier showing's action (a purchase, a teleport) must never run from this one.
    if (ok) ok->onClick.RemoveAllListeners();
    // The listeners live on the button and hold the popup weakly. The OK action runs before the
    // hiding and may itself take the popup down, so the pointer is looked up again at that moment.
    Weak<UIModalGetUseItemNeeded> self(this);
    const auto hide = [self] {
        UIModalGetUseItemNeeded* modal = self.Get();
        if (ScreenManager* screens = modal ? modal->screenManager.Get() : nullptr) screens->Hide();
    };
    // Without an item there is nothing to get or use: OK then just closes the popup, and okAction
    // is dropped unrun.
    if (!item) {
        if (ok) ok->onClick.AddListener(hide);
        return;
    }
    if (Image* icon = _okButtonIcon.Get()) {
        ResourcesHelper* helper = ResourcesHelper::Instance();
        // A missing helper or sprite ends in empty names below, which clears the icon that an
        // earlier item left on the button.
        const SpritePtr sprite = helper ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(
                                              helper->GameItems, item->GetIconSpriteName())
                                        : nullptr;
        icon->spriteName = sprite ? sprite->name : std::string();
        icon->atlasName = sprite ? sprite->texture : std::string();
    }
    SetText(_okCostLabel, std::to_string(item->GoldCost));
    if (ok && okAction) {
        ok->onClick.AddListener([action = std::move(okAction), hide] {
            action();
            hide();
        });
    }
}

void UIModalGetUseItemNeeded::OnDisable() {
    // Forgotten before it runs, so that neither a later close nor the action itself runs it again.
    Action close = std::move(_closeAction);
    // A moved-from std::function may still hold a target, so the reset has to be explicit.
    // HasCloseAction thus reports false while the action runs.
    _closeAction = nullptr;
    if (close) close();
    SetText(_statementLabel, std::string());
}

SceneObject* UIModalGetUseItemNeeded::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalGetUseItemNeeded>();
    // Over the window that asked for the item, which stays open below.
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    SceneObject* body = MakeRect("Body", root, {900, 700});
    body->AddComponent<Image>()->spriteName = "popup_background";
    modal->_headerLabel = Weak<Text>(Label("Header", body, {800, 80}, {0, 280}, 44));
    views::Localize(modal->_headerLabel.Get(), "ItemNeeded");
    modal->_statementLabel = Weak<Text>(Label("Statement", body, {800, 300}, {0, 60}, 32));
    Button* ok = MakeButton("Ok", body, {400, 120}, {0, -240}, views::TermKey{"Ok"});
    modal->_okButton = Weak<Button>(ok);
    // The caption, the item's icon and its gold price side by side, so that the price never lies
    // over the caption.
    if (Text* caption = Caption(ok)) {
        // The three parts share a button 400 wide, so half of it is 200. With positions taken as
        // centres, the caption covers -190 to -40, the icon -20 to 50 and the cost 65 to 185;
        // widening one of them means moving its neighbours.
        caption->rectTransform()->sizeDelta = {150, 100};
        caption->rectTransform()->anchoredPosition = {-115, 0};
    }
    modal->_okButtonIcon = Weak<Image>(Picture("Icon", &ok->Object(), {70, 70}, {15, 0}));
    modal->_okCostLabel = Weak<Text>(Label("Cost", &ok->Object(), {120, 80}, {125, 0}, 34));
    Button* close = MakeButton("Close", body, {90, 90}, {400, 300}, "X");
    Weak<UIModalGetUseItemNeeded> self(modal);
    // The X only hides the screen. The close action hangs on OnDisable instead, so closing by OK
    // and closing by X reach it the same way.
    close->onClick.AddListener([self] {
        UIModalGetUseItemNeeded* m = self.Get();
        if (ScreenManager* screens = m ? m->screenManager.Get() : nullptr) screens->Hide();
    });
    return root;
}

// ---- UIDisplayItemAmount

void UIDisplayItemAmount::SetItem(const ReceivedCommanderItem& item, std::int32_t count) {
    SetText(label, item.Name);
    SetText(amount, Utils::FormatNumber(static_cast<std::int64_t>(count)));
    if (Image* image = icon.Get()) image->spriteName = item.IconSprite;
    if (Image* background = iconBackground.Get()) {
        background->spriteName = item.FrameSprite;
        // The frame is made transparent, not removed, and its colour channels stay as they are.
        // Setting the row again with a framed item brings it back.
        background->color.a = item.FrameSprite.empty() ? 0.0f : 1.0f;
    }
}

// ---- UIModalItemsReceived

UIModalItemsReceived* UIModalItemsReceived::ShowEquipment(const Lines& items) {
    return Show(items, "EquipmentItemReceived", "EquipmentItemReceivedInfo");
}

UIModalItemsReceived* UIModalItemsReceived::ShowSupplies(const Lines& items) {
    return Show(items, "SuppliesItemReceived", "SuppliesItemReceivedInfo");
}

UIModalItemsReceived* UIModalItemsReceived::Show(const Lines& items, const char* title,
                                                 const char* description) {
    auto* modal = ShowForced<UIModalItemsReceived>(kScreenName);
    if (modal == nullptr) return nullptr;
    SceneObject* grid = modal->itemsGrid.Get();
    if (grid) {
        // The old cells must be gone at once, because the new ones are built at the same positions
        // later in this call.
        for (SceneObject* child : grid->Children()) DestroyImmediate(child);
    }
    // Emptied before the loop because its size serves as the index of the next cell. Leftover
    // entries would push the new cells down the grid.
    modal->rows.clear();
    if (ScrollRect* scroll = modal->scrollView.Get()) scroll->SetVerticalNormalizedPosition(1);
    SetText(modal->titleLabel, texts::Term(title));
    SetText(modal->descriptionLabel, texts::Term(description));
    // Checked only here, so that a popup without a grid still gets its title and description.
    if (grid == nullptr) return modal;
    for (const auto& [item, count] : items) {
        using namespace views;
        const auto index = static_cast<float>(modal->rows.size());
        // Four columns at x -300, -100, 100 and 300, with rows 230 apart going down. Index 5 gives
        // column 1 and row 1, so x is -100 and y is -230. Cells of 180 by 220 leave gaps of 20
        // across and 10 down.
        SceneObject* object =
            MakeRect("Item", grid, {180, 220},
                     {-300.0f + 200.0f * std::fmod(index, 4.0f), -230.0f * std::floor(index / 4)});
        auto* row = object->AddComponent<UIDisplayItemAmount>();
        row->iconBackground = Weak<Image>(Picture("Frame", object, {160, 160}, {0, 20}));
        row->icon = Weak<Image>(Picture("Icon", object, {140, 140}, {0, 20}));
        row->label = Weak<Text>(Label("Name", object, {180, 40}, {0, -80}, 22));
        row->amount = Weak<Text>(Label("Amount", object, {180, 40}, {0, -105}, 22));
        row->SetItem(item, count);
        modal->rows.emplace_back(row);
    }
    return modal;
}

SceneObject* UIModalItemsReceived::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalItemsReceived>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    SceneObject* body = MakeRect("Body", root, {900, 1000});
    body->AddComponent<Image>()->spriteName = "popup_background";
    modal->titleLabel = Weak<Text>(Label("Title", body, {800, 80}, {0, 430}, 44));
    modal->descriptionLabel = Weak<Text>(Label("Description", body, {800, 100}, {0, 340}, 28));
    SceneObject* scroll = MakeRect("Scroll", body, {860, 600}, {0, -20});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* grid = MakeRect("Grid", scroll, {860, 600});
    scrollRect->content = Weak<RectTransform>(grid->GetComponent<RectTransform>());
    modal->scrollView = Weak<ScrollRect>(scrollRect);
    // Show destroys every child of this object at each showing, so nothing permanent may be placed
    // under it.
    modal->itemsGrid = Weak<SceneObject>(grid);
    Button* ok = MakeButton("Ok", body, {400, 120}, {0, -420}, views::TermKey{"Ok"});
    Weak<UIModalItemsReceived> self(modal);
    ok->onClick.AddListener([self] {
        UIModalItemsReceived* m = self.Get();
        if (ScreenManager* screens = m ? m->screenManager.Get() : nullptr) screens->Hide();
    });
    return root;
}

}  // namespace bluegray
