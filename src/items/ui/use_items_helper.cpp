#include "items/ui/use_items_helper.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/game/game_manager.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/item.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;
using views::Show;

std::string Format(const std::string& format, const std::string& value) {
    std::string text = format;
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// ---- UIItemForUse

void UIItemForUse::Setup(std::shared_ptr<Item> item) {
    Show(multipleUseButton, false);
    Show(itemIconLabel, false);
    multipleUseCount = 0;
    AttachedItem = std::move(item);
    if (!AttachedItem) return;
    SetText(itemTitle, AttachedItem->GetTitle());
    SetText(itemDescription, AttachedItem->GetDescription());
    if (Text* owned = itemsOwned.Get()) {
        owned->text = texts::Term("OwnItems") + ": " +
                      Utils::FormatNumber(static_cast<std::int64_t>(AttachedItem->Amount));
        owned->Object().SetActive(AttachedItem->Amount > 0);
    }
    if (Image* icon = itemIcon.Get()) {
        const std::string name = AttachedItem->GetIconSpriteName();
        ResourcesHelper* helper = ResourcesHelper::Instance();
        const SpritePtr sprite =
            helper && helper->UIAtlas.HasAtlas() ? helper->UIAtlas.GetSprite(name) : nullptr;
        icon->spriteName = sprite ? sprite->name : std::string();
        icon->atlasName = sprite ? sprite->texture : std::string();
    }
    SetupRarityImage(AttachedItem->Rarity());
    // A lord or commander experience row names its points on the icon.
    if (dynamic_cast<const ItemLordXp*>(AttachedItem.get()) != nullptr ||
        dynamic_cast<const ItemCommanderXp*>(AttachedItem.get()) != nullptr) {
        SetText(itemIconLabel, Utils::FormatNumberKilo(static_cast<std::int64_t>(AttachedItem->Quantity())));
        Show(itemIconLabel, true);
    }
}

void UIItemForUse::SetupRarityImage(ItemRarity rarity) {
    Image* image = itemRarityImage.Get();
    if (image == nullptr) return;
    image->Object().SetActive(rarity != ItemRarity::None);
    switch (rarity) {
        case ItemRarity::Common:
            image->color = rarityCommonColor;
            break;
        case ItemRarity::Rare:
            image->color = rarityRareColor;
            break;
        case ItemRarity::Epic:
            image->color = rarityEpicColor;
            break;
        case ItemRarity::Legendary:
            image->color = rarityLegendaryColor;
            break;
        default:
            break;
    }
}

void UIItemForUse::SetupMultipleUse(std::int32_t count) {
    Show(multipleUseButton, count > 0);
    multipleUseCount = count;
    SetText(multipleUseButtonLabel, fmt::format("x{}", count));
}

void UIItemForUse::OnUsePressed() {
    // The listener may destroy this row: hold what it needs first.
    const std::shared_ptr<Item> item = AttachedItem;
    const auto use = onUse;
    if (use && item) use(item, 1);
}

void UIItemForUse::OnMultipleUsePressed() {
    const std::shared_ptr<Item> item = AttachedItem;
    const std::int32_t count = multipleUseCount;
    const auto use = onUse;
    Show(multipleUseButton, false);
    if (use && item) use(item, count);
}

UIItemForUse* UIItemForUse::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Item For Use", &parent, {960, 180});
    object->AddComponent<Image>()->spriteName = "row_background";
    auto* row = object->AddComponent<UIItemForUse>();
    Image* rarity = Picture("Rarity", object, {150, 150}, {-390, 0});
    rarity->spriteName = "rarity_frame";
    row->itemRarityImage = Weak<Image>(rarity);
    row->itemIcon = Weak<Image>(Picture("Icon", object, {130, 130}, {-390, 0}));
    // The icon's amount stands on a dark strip, whatever the icon's colours.
    Picture("Icon Label Strip", object, {130, 40}, {-390, -55})->color = Color{0, 0, 0, 0.75f};
    row->itemIconLabel = Weak<Text>(Label("Icon Label", object, {130, 40}, {-390, -55}, 24));
    // A long title or description shrinks to its line rather than running into the next.
    const auto oneLine = [](Text* text) {
        text->enableWordWrapping = false;
        text->enableAutoSizing = true;
        text->fontSizeMax = text->fontSize;
        return text;
    };
    row->itemTitle = Weak<Text>(oneLine(Label("Title", object, {480, 50}, {-40, 55}, 32)));
    Text* description = Label("Description", object, {480, 70}, {-40, 0}, 22);
    description->enableAutoSizing = true;
    description->fontSizeMax = description->fontSize;
    row->itemDescription = Weak<Text>(description);
    row->itemsOwned = Weak<Text>(oneLine(Label("Owned", object, {480, 36}, {-40, -60}, 24)));
    Button* use = MakeButton("Use", object, {180, 80}, {360, 40}, views::TermKey{"Use"});
    Button* several = MakeButton("Use Several", object, {180, 80}, {360, -45}, "x0");
    row->multipleUseButton = Weak<Button>(several);
    row->multipleUseButtonLabel = Weak<Text>(several->Object().GetChild(0)->GetComponent<Text>());
    several->Object().SetActive(false);
    Weak<UIItemForUse> self(row);
    use->onClick.AddListener([self] {
        if (UIItemForUse* r = self.Get()) r->OnUsePressed();
    });
    several->onClick.AddListener([self] {
        if (UIItemForUse* r = self.Get()) r->OnMultipleUsePressed();
    });
    return row;
}

// ---- UseItemsHelper

void UseItemsHelper::Setup(ItemCategory category, ItemRarity rarity) {
    Populate(ItemsHandler::Instance().GetMyItems(category, rarity));
}

void UseItemsHelper::Setup(std::string_view serverCategory) {
    auto items = ItemsHandler::Instance().GetMyItems(serverCategory, false);
    std::stable_sort(items.begin(), items.end(),
                     [](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
                         return a->Quantity() < b->Quantity();
                     });
    Populate(items);
}

void UseItemsHelper::Populate(const std::vector<std::shared_ptr<Item>>& items) {
    Object().SetActive(true);
    Show(noItemsFoundContainer, items.empty());
    SceneObject* container = itemsContainer.Get();
    if (container == nullptr || !itemPrefab) return;
    Weak<UseItemsHelper> self(this);
    for (const std::shared_ptr<Item>& item : items) {
        UIItemForUse* row = itemPrefab(*container);
        if (row == nullptr) continue;
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            rect->anchoredPosition = {0, -190.0f * static_cast<float>(displayedItems.size())};
        }
        row->onUse = [self](std::shared_ptr<Item> used, std::int32_t count) {
            if (UseItemsHelper* helper = self.Get()) helper->onUseItem.Invoke(std::move(used), count);
        };
        row->Setup(item);
        displayedItems.emplace_back(row);
    }
}

void UseItemsHelper::EnableMultipleUse(const std::shared_ptr<Item>& item, std::int32_t count) {
    for (const Weak<UIItemForUse>& weak : displayedItems) {
        UIItemForUse* row = weak.Get();
        if (row == nullptr) continue;
        if (!item || count < 1 || !row->AttachedItem || row->AttachedItem->IntegerId() != item->IntegerId()) {
            Show(row->multipleUseButton, false);
            continue;
        }
        row->SetupMultipleUse(std::min(ItemsHandler::Instance().GetItemsNoOwned(item->IntegerId()), count));
    }
}

void UseItemsHelper::Clear() {
    if (SceneObject* container = itemsContainer.Get()) {
        for (SceneObject* child : container->Children()) Destroy(child);
    }
    displayedItems.clear();
}

void UseItemsHelper::OnEnable() {
    refreshItems_ = GameManager::OnRefreshPlayerItems.Subscribe([this] { OnRefreshItems(); });
}

void UseItemsHelper::OnDisable() {
    refreshItems_.Dispose();
    Clear();
}

void UseItemsHelper::OnRefreshItems() {
    std::vector<Weak<UIItemForUse>> kept;
    for (const Weak<UIItemForUse>& weak : displayedItems) {
        UIItemForUse* row = weak.Get();
        if (row == nullptr || !row->AttachedItem) continue;
        std::shared_ptr<Item> fresh = ItemsHandler::Instance().GetItem(row->AttachedItem->IntegerId());
        if (!fresh || fresh->Amount == 0) {
            Destroy(&row->Object());
            continue;
        }
        row->Setup(std::move(fresh));
        kept.push_back(weak);
    }
    displayedItems = std::move(kept);
}

UseItemsHelper* UseItemsHelper::Build(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* object = MakeRect(name, &parent, {1000, 800});
    auto* helper = object->AddComponent<UseItemsHelper>();
    helper->itemsContainer = Weak<SceneObject>(MakeRect("Items", object, {1000, 800}, {0, 300}));
    SceneObject* none = MakeRect("No Items Found", object, {900, 100});
    views::Localize(Label("Text", none, {900, 100}, {}, 32), "NoItemsFound");
    none->SetActive(false);
    helper->noItemsFoundContainer = Weak<SceneObject>(none);
    return helper;
}

// ---- BonusItem

void BonusItem::SetupForPercentage(const std::string& name, std::int32_t value, std::int32_t upgrade) {
    SetText(bonusNameLabel, name);
    Show(bonusValueLabel, true);
    SetText(bonusValueLabel, Format(valueFomat, std::to_string(value)));
    Show(upgradeArrow, upgrade > 0);
    Show(upgradeValueLabel, upgrade > 0);
    if (upgrade > 0)
        SetText(upgradeValueLabel,
                Format(upgradeFormat, Utils::FormatNumber(static_cast<std::int64_t>(upgrade))));
}

void BonusItem::Setup(const std::string& name, std::int32_t value, std::int32_t upgrade) {
    SetText(bonusNameLabel, name);
    Show(bonusValueLabel, true);
    SetText(bonusValueLabel, Utils::FormatNumber(static_cast<std::int64_t>(value)));
    Show(upgradeArrow, upgrade > 0);
    Show(upgradeValueLabel, upgrade > 0);
    if (upgrade > 0) SetText(upgradeValueLabel, Utils::FormatNumber(static_cast<std::int64_t>(upgrade)));
}

void BonusItem::Setup(const std::string& bonusName, const std::string& upgradeValue) {
    SetText(bonusNameLabel, bonusName);
    Show(bonusValueLabel, false);
    Show(upgradeArrow, true);
    Show(upgradeValueLabel, true);
    SetText(upgradeValueLabel, upgradeValue);
}

BonusItem* BonusItem::Build(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* object = MakeRect(name, &parent, {900, 60});
    auto* row = object->AddComponent<BonusItem>();
    row->bonusNameLabel = Weak<Text>(Label("Name", object, {500, 60}, {-200, 0}));
    row->bonusValueLabel = Weak<Text>(Label("Value", object, {150, 60}, {130, 0}));
    Image* arrow = Picture("Arrow", object, {40, 40}, {240, 0});
    arrow->spriteName = "upgrade_arrow";
    row->upgradeArrow = Weak<SceneObject>(&arrow->Object());
    row->upgradeValueLabel = Weak<Text>(Label("Upgrade", object, {150, 60}, {350, 0}));
    return row;
}

}  // namespace bluegray
