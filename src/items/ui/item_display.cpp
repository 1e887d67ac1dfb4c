/*
 * Fills reward and inventory cells: from an item, a loot line, a bonus or plain strings, a cell
 * sets its texts, picks a sprite from an atlas and chooses a background by rarity. The SetData
 * overloads share a few steps for the amount, icon and background, and the inventory and tooltip
 * cells run the base version first, then add a seen countdown or tooltip text. Rows reuse their
 * cells, so filling a cell with another item drops the medal load or countdown begun for the last
 * one. The builders at the end create the widgets that the cells hold weakly, and a part a builder
 * leaves unset is mostly just skipped.
 */
#include "items/ui/item_display.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resource_loader.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_cells_port.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/items/item.hpp"
#include "model/items/store_product_display.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;
using views::Show;

// The sprite found, or, without one, its name on the image: a picture that has no art shows the
// name it asks for, as every placeholder does, so that cells without art can be told apart.
void SetSprite(Image& image, const SpritePtr& sprite, const std::string& wanted) {
    image.spriteName = sprite ? sprite->name : wanted;
    // Cleared together with a missing sprite, so that the wanted name is not paired with the atlas
    // of the picture shown before.
    image.atlasName = sprite ? sprite->texture : std::string();
}

// Looks in the interface atlas alone. No helper, no atlas and no such sprite may all come back as
// null, and SetSprite then writes the wanted name on the image.
SpritePtr InterfaceSprite(const std::string& name) {
    ResourcesHelper* helper = ResourcesHelper::Instance();
    return helper && helper->UIAtlas.HasAtlas() ? helper->UIAtlas.GetSprite(name) : nullptr;
}

// The atlas is chosen from the name itself. GetIconAtlas falls back to the game items, so its null
// means that there is no resources helper yet.
SpritePtr LegacySprite(const std::string& name) {
    const WidgetAtlas* atlas = ItemDisplay::GetIconAtlas(name);
    return atlas ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(*atlas, name) : nullptr;
}

// Goes through FormatNumber for the tooltip, while the label on the cell goes through the shorter
// FormatNumberKilo.
std::string AmountLine(std::int64_t amount) {
    return texts::Term("Amount") + ": " + Utils::FormatNumber(amount);
}

// What a loot exception shows on a cell, worked out once by Loot so that the cell and its tooltip
// agree.
struct LootLine {
    std::string details, icon;
    std::int32_t amount = 0;
    // Tells a real amount of 0 from an exception that Loot has no line for; the tooltip leaves the
    // number out in the second case.
    bool known = false;
};

// Only plain gold uses `days` and `isBonus`; the other kinds pass `amount` through unchanged.
LootLine Loot(StorePackReportLootExceptions exception, std::int32_t amount, std::int32_t days, bool isBonus) {
    switch (exception) {
        case StorePackReportLootExceptions::Gold: {
            // Gold paid daily is shown as its total: 500 over 30 days gives 15000, while 0 or 1
            // day leaves 500. The product is taken in 64 bits, so 100000000 over 30 days reaches
            // 3000000000 without overflow and is then clamped to INT32_MAX.
            const std::int64_t shown = days >= 2 ? static_cast<std::int64_t>(amount) * days : amount;
            return {isBonus ? texts::Term("Bonus") + " " + texts::Term("Gold") : texts::Term("Gold"),
                    "gold_l",
                    static_cast<std::int32_t>(std::clamp<std::int64_t>(shown, INT32_MIN, INT32_MAX)), true};
        }
        case StorePackReportLootExceptions::OneTimeGold:
            return {texts::Term("Gold"), "gold_l", amount, true};
        case StorePackReportLootExceptions::SecondBuilder:
            return {texts::Term("2ndBuilderName"), "second_construction_icon", amount, true};
        case StorePackReportLootExceptions::SecondResearch:
            return {texts::Term("2ndResearchName"), "second_research_icon", amount, true};
    }
    // An exception without a case gives empty texts, amount 0 and `known` false.
    return {};
}

}  // namespace

// ---- ItemDisplay

const WidgetAtlas* ItemDisplay::GetIconAtlas(std::string_view iconName) {
    // The first rule that matches wins: the name patterns, then the bonus records, then the
    // default. The result says where to look, not that the icon is there, so the caller still has
    // to handle a sprite that is not found.
    ResourcesHelper* helper = ResourcesHelper::Instance();
    if (helper == nullptr) return nullptr;
    // The patterns match anywhere in the name, not just at its start.
    if (iconName.find("commander_equipment_") != std::string_view::npos ||
        iconName.find("commander_supplies_") != std::string_view::npos) {
        return &helper->HeroEquipmentAtlas;
    }
    if (iconName.find("dailytask_threshold_") != std::string_view::npos) return &helper->GameAtlas;
    for (const BonusTypes::BonusImageDetails& record : BonusTypes::bonusImageDetails()) {
        if (record.ImageName != iconName) continue;
        if (record.Atlas == BonusTypes::Atlas::GameItems) return &helper->GameItems;
        if (record.Atlas == BonusTypes::Atlas::ResearchAtlas) return &helper->ResearchAtlas;
        break;  // the first such record has no atlas
    }
    // Also reached when a matching record names neither atlas, so null comes only from a missing
    // helper.
    return &helper->GameItems;
}

// Changes the sprite name and leaves the image's colour alone. A rarity without its own case,
// ItemRarity::None among them, gets the common background.
void ItemDisplay::SetRarityColor(ItemRarity rarity) {
    Image* background = _background.Get();
    if (background == nullptr) return;
    switch (rarity) {
        case ItemRarity::Legendary:
            background->spriteName = _legendaryColor;
            break;
        case ItemRarity::Epic:
            background->spriteName = _epicColor;
            break;
        case ItemRarity::Rare:
            background->spriteName = _rareColor;
            break;
        default:
            background->spriteName = _commonColor;
            break;
    }
}

// Either source is enough: the handler's answer for the id or the item's own flag. Without an item
// the marker stays as it is.
void ItemDisplay::CheckIfItemIsTemporary() {
    Image* marker = _temporaryIcon.Get();
    if (!_item || marker == nullptr) return;
    marker->Object().SetActive(ItemsHandler::Instance().IsTemporaryItem(_item->Id()) || _item->IsTemporary());
}

// Shows the ordinary icon in place of the talent icon, which the built cells put in the same spot.
// The atlas chosen by name is tried first and the interface atlas second; a name found in neither
// ends up on the image as text.
void ItemDisplay::DrawIconByName(const std::string& name) {
    Show(_iconTalents, false);
    Image* icon = _icon.Get();
    if (icon == nullptr) return;
    icon->Object().SetActive(true);
    SpritePtr sprite = LegacySprite(name);
    if (!sprite) sprite = InterfaceSprite(name);
    SetSprite(*icon, sprite, name);
}

void ItemDisplay::OnEnable() {
    if (!HasAnimation) return;
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // Held weakly because the cell can be destroyed while the punch is still running.
    Weak<RectTransform> weak(rect);
    PunchScale(*rect, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1).get()->SetEase(Ease::OutCirc).OnComplete([weak] {
        // Ends at exactly one whatever scale the tween began from, for instance when the cell was
        // enabled again in the middle of an earlier punch.
        if (RectTransform* r = weak.Get()) r->localScale = Vector3::One();
    });
}

// Enlarges the texts of a cell that is drawn small. It derives the cell's scale from its drawn
// height, so it needs a rect with a height above zero and does nothing without one.
void ItemDisplay::KeepTextsReadable() {
    const auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr || rect->sizeDelta.y <= 0) return;
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Drawn height over the cell's own height: a cell 200 units high that is drawn 100 high gives
    // 0.5.
    const float scale = std::abs(corners[1].y - corners[0].y) / rect->sizeDelta.y;
    // Repeated calls cost little: a change below 0.005, such as 0.500 to 0.503, keeps the sizes
    // already set.
    if (scale <= 0 || std::abs(scale - sizedFor_) < 0.005f) return;
    sizedFor_ = scale;
    // A missing label keeps the default BuiltText, and the steps below skip a label whose recorded
    // size is not above zero.
    const auto read = [](const Text* text) {
        BuiltText b;
        if (text == nullptr) return b;
        b.size = text->fontSize;
        b.smallest = text->enableAutoSizing ? text->fontSizeMin : text->fontSize;
        if (const auto* r = text->Object().GetComponent<RectTransform>()) {
            b.frame = r->sizeDelta;
            b.at = r->anchoredPosition;
        }
        return b;
    };
    // Recorded once, before the first change. Later calls compute from these sizes and not from
    // the current ones, so a cell that grows again gets its built sizes back instead of keeping
    // the enlarged ones.
    if (!built_) {
        BuiltTexts texts{read(_details.Get()), {}, read(_amount.Get()), read(_itemName.Get())};
        if (const SceneObject* holder = _detailsHolder.Get()) {
            if (const auto* r = holder->GetComponent<RectTransform>()) texts.holderFrame = r->sizeDelta;
        }
        built_ = texts;
    }
    // The size in the cell's units whose letters are drawn at the smallest size that reads (while a
    // screen pops in from a small scale, no more than a list needs), and the line height that
    // holds them.
    const float least = LayoutCheck::kMinTextPixels / std::max(scale, 0.3f);
    // Line height for a font size: a font of 24 needs a frame 30 units high.
    constexpr float kLine = 1.25f;
    const auto frameOf = [](Text* text) { return text->Object().GetComponent<RectTransform>(); };
    if (Text* details = _details.Get(); details != nullptr && built_->details.size > 0) {
        // The built size is the lower bound. At scale 0.5 `least` is twice the pixel minimum, and
        // the font grows only if it was built smaller than that; below scale 0.3 `least` grows no
        // further.
        details->fontSize = std::max(built_->details.size, least);
        const float height = std::max(built_->details.frame.y, details->fontSize * kLine);
        if (RectTransform* r = frameOf(details)) r->sizeDelta = {built_->details.frame.x, height};
        // The strip behind the details grows with its text, or the letters would stick out above
        // and below it.
        if (SceneObject* holder = _detailsHolder.Get()) {
            if (auto* r = holder->GetComponent<RectTransform>())
                r->sizeDelta = {built_->holderFrame.x, std::max(built_->holderFrame.y, height)};
        }
    }
    if (Text* amount = _amount.Get(); amount != nullptr && built_->amount.size > 0) {
        // It grows upwards from the cell's bottom edge, where it is aligned.
        amount->fontSize = std::max(built_->amount.size, least);
        const BuiltText& b = built_->amount;
        // Half the added height goes into the position, which keeps the bottom edge still. Built
        // at y -75 and 40 high, the label ends at -95; at 50 high its centre moves to -70 and it
        // still ends at -95.
        const float height = std::max(b.frame.y, amount->fontSize * kLine);
        if (RectTransform* r = frameOf(amount)) {
            r->sizeDelta = {b.frame.x, height};
            r->anchoredPosition = {b.at.x, b.at.y - b.frame.y / 2 + height / 2};
        }
    }
    if (Text* name = _itemName.Get(); name != nullptr && built_->name.size > 0) {
        // Drawn so small that its name would shrink past the smallest size that reads (a strip of
        // rewards), the cell shows its icon, details and amount without the name under it.
        const bool readable = least <= built_->name.smallest + 0.01f;
        // `nameHidden_` records that the name was hidden here, so the branch below brings back
        // only such a name and leaves one that was switched off elsewhere alone.
        if (!readable && name->Object().ActiveSelf()) {
            name->Object().SetActive(false);
            nameHidden_ = true;
        } else if (readable && nameHidden_) {
            name->Object().SetActive(true);
            nameHidden_ = false;
        }
    }
}

void ItemDisplay::SetData(const std::string& details, std::int32_t amount, const std::string& icon,
                          ItemRarity rarity) {
    SetText(_details, details);
    // The cast settles the overload: the int version writes this number, while the bool version
    // reads the owned count again.
    UpdateAmount(static_cast<int>(amount));
    DrawIconByName(icon);
    SetRarityColor(rarity);
}

void ItemDisplay::SetData(const std::string& title, std::int32_t bonusAmount,
                          const BonusTypes::BonusImageDetails* imageDetails) {
    // A cell with a name label puts the title there and hides the details text; a cell without one
    // uses the details text for the title.
    if (Text* details = _details.Get()) details->Object().SetActive(!_itemName);
    if (_itemName) {
        SetText(_itemName, title);
    } else {
        SetText(_details, title);
    }
    UpdateAmount(static_cast<int>(bonusAmount));
    Show(_iconTalents, false);
    if (Image* icon = _icon.Get()) {
        icon->Object().SetActive(true);
        if (imageDetails != nullptr) {
            ResourcesHelper* helper = ResourcesHelper::Instance();
            // The atlas comes from the record itself and not from GetIconAtlas. A record with
            // neither atlas leaves this null, and the icon is then looked for in the interface
            // atlas.
            const WidgetAtlas* atlas = nullptr;
            if (helper && imageDetails->Atlas == BonusTypes::Atlas::GameItems) atlas = &helper->GameItems;
            if (helper && imageDetails->Atlas == BonusTypes::Atlas::ResearchAtlas)
                atlas = &helper->ResearchAtlas;
            SpritePtr sprite =
                atlas ? ResourcesHelper::CreateSpriteFromWidgetSpriteData(*atlas, imageDetails->ImageName)
                      : nullptr;
            if (!sprite) sprite = InterfaceSprite(imageDetails->ImageName);
            SetSprite(*icon, sprite, imageDetails->ImageName);
        }
    }
    // None has no case in SetRarityColor, so this gives the common background.
    SetRarityColor(ItemRarity::None);
}

void ItemDisplay::SetData(StorePackReportLootExceptions exception, std::int32_t amount, std::int32_t days,
                          bool isBonus) {
    // For an exception that Loot does not know, the details stay empty and the amount of 0 hides
    // its label.
    const LootLine line = Loot(exception, amount, days, isBonus);
    Show(_detailsHolder, true);
    SetText(_details, line.details);
    UpdateAmount(static_cast<int>(line.amount));
    DrawIconByName(line.icon);
    SetRarityColor(ItemRarity::Common);
}

void ItemDisplay::SetData(const std::shared_ptr<Item>& item, bool /*canMarkAsSeen*/, bool /*isInteractable*/,
                          bool mergeNameAndAmount) {
    // A null item hides the whole cell, which is how a row blanks the places past the end of its
    // list.
    Object().SetActive(item != nullptr);
    // Stored before the marker check, which reads `_item`.
    _item = item;
    CheckIfItemIsTemporary();
    // Both icons go off first and come back only once a sprite is set, so leaving early or failing
    // below does not show the previous item's picture.
    Show(_icon, false);
    Show(_iconTalents, false);
    // A medal still loading belongs to the item this cell showed before.
    medalLoad_.Dispose();
    // The spinner is normally removed when the medal's load completes; with that load dropped it
    // has to go here.
    if (SceneObject* spinner = spinner_.Get()) Destroy(spinner);
    // The clearing above has to run for a null item too; everything below needs one.
    if (!item) return;
    // Holds a path when the item's id belongs to a talent part. Such a cell gets a loaded medal as
    // its background and uses the talent icon instead of the ordinary one.
    const std::optional<std::string> medal = Ports::Get<ItemCellsPort>().TalentImagePathOfTalentPart(
        static_cast<std::uint32_t>(item->IntegerId()));
    views::NameUniquely(Object(), item->GetTitle() + " " + (item->IsTemporary() ? "True" : "False"));
    if (_itemName) {
        std::string name = item->GetTooltipTitle();
        // When merged, the count follows the name and the amount label is given 0 further down,
        // which hides it, so the number does not appear twice.
        if (mergeNameAndAmount)
            name += ": <color=#378300>" + Utils::FormatNumber(static_cast<std::int64_t>(item->Amount)) +
                    "</color>";
        SetText(_itemName, name);
    }
    const std::string storeType = item->GetStoreTypeDisplay();
    // An item without a store type hides the strip as well, or an empty bar would lie over the
    // icon.
    Show(_detailsHolder, !storeType.empty());
    SetText(_details, storeType);
    UpdateAmount(static_cast<int>(mergeNameAndAmount ? 0 : item->Amount));
    // A failure while the icon is worked out costs this cell its icon and nothing more: the texts
    // are already set, and the caller can go on to fill the next cell.
    try {
        const std::string iconName = item->GetIconSpriteName();
        if (medal) {
            // The talent icon gets its sprite now but stays hidden; the load's callback shows it
            // together with the medal.
            if (Image* talents = _iconTalents.Get()) SetSprite(*talents, InterfaceSprite(iconName), iconName);
            SetupTalentBackground(*medal);
            return;
        }
        Image* icon = _icon.Get();
        if (icon == nullptr) return;
        // These two kinds have their icons in the interface atlas. Each kind is looked up in one
        // place only, without the second try that DrawIconByName makes.
        const bool interfaceIcon = dynamic_cast<const ItemInstantResearch*>(item.get()) != nullptr ||
                                   dynamic_cast<const ItemVanityFrame*>(item.get()) != nullptr;
        SetSprite(*icon, interfaceIcon ? InterfaceSprite(iconName) : LegacySprite(iconName), iconName);
        SetRarityColor(item->Rarity());
        // Switched on last, after every call that could throw.
        icon->Object().SetActive(true);
    } catch (const std::exception& error) {
        log::Warn("[items] the icon of item {} is not shown: {}", item->Id(), error.what());
        Show(_icon, false);
    }
}

void ItemDisplay::SetData(const StoreProductDisplay& line, bool canMarkAsSeen, bool isInteractable,
                          bool mergeNameAndAmount) {
    const std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem(std::to_string(line.id));
    // An id of -1 stands for a line without an item. Its store type label serves as both name and
    // details, and the amount is 1.
    if (line.id == -1) {
        const std::string label = line.GetStoreTypeDisplay();
        SetDataForItemsWithNoId(label, 1, line.displayIcon, line.GetRarity(), true, label, isInteractable);
        return;
    }
    // An ordinary line, or one without its own icon, is shown as the item with its id; if the
    // handler finds none, the null item hides the cell.
    if (line.typeException == StoreProductDisplay::TypeException::None || line.displayIcon.empty()) {
        SetData(item, canMarkAsSeen, isInteractable, mergeNameAndAmount);
        return;
    }
    // A special line with its own icon is drawn from the line alone. The amount of 0 and the
    // inactive details leave just the icon, the name and the background.
    SetDataForItemsWithNoId(line.GetTooltipDescription(), 0, line.displayIcon, line.GetRarity(), false, "",
                            isInteractable);
}

void ItemDisplay::SetDataForItemsWithNoId(const std::string& title, std::int32_t amount,
                                          const std::string& icon, ItemRarity rarity, bool detailsActive,
                                          const std::string& details, bool /*isInteractable*/) {
    Show(_detailsHolder, detailsActive);
    SetText(_details, details);
    UpdateAmount(static_cast<int>(amount));
    SetText(_itemName, title);
    // There is no item to ask here, so a marker left on by an earlier item goes off.
    Show(_temporaryIcon, false);
    DrawIconByName(icon);
    SetRarityColor(rarity);
}

// Zero and negative amounts hide the label, and callers pass 0 on purpose to get that.
void ItemDisplay::UpdateAmount(int amount) {
    Text* label = _amount.Get();
    if (label == nullptr) return;
    label->text = Utils::FormatNumberKilo(static_cast<std::int64_t>(amount));
    label->Object().SetActive(amount > 0);
}

// Shows the caller's text as it is, with no formatting, and shows the label even where a number of
// 0 would have hidden it.
void ItemDisplay::UpdateAmountText(const std::string& amount) {
    Text* label = _amount.Get();
    if (label == nullptr) return;
    label->text = amount;
    label->Object().SetActive(true);
}

// Switches on the text but not `_detailsHolder`, its parent in the built cells, so under a hidden
// holder the text stays out of sight.
void ItemDisplay::UpdateDetails(const std::string& details) {
    Text* label = _details.Get();
    if (label == nullptr) return;
    label->text = details;
    label->Object().SetActive(true);
}

// Reads the owned count again after it may have changed. An item no longer owned leaves an
// alliance store cell as it is, since the store still offers it; elsewhere the cell hides and the
// inventory window reloads. That reload can refill the row this cell belongs to, which
// RefreshCellView watches for.
void ItemDisplay::UpdateAmount(bool isAllianceStoreItem) {
    if (!_item) return;
    if (const std::shared_ptr<Item> owned = ItemsHandler::Instance().GetPlayerItem(_item->Id())) {
        UpdateAmount(static_cast<int>(owned->Amount));
        return;
    }
    if (isAllianceStoreItem) return;
    Object().SetActive(false);
    if (ServiceLocator::Has<UIWindowInventory>()) ServiceLocator::Get<UIWindowInventory>()->ForceLoadData();
}

// Replaces the background with a medal that arrives later. Until then the background is
// transparent and, if the interface has a loading circle, a copy of it stands in its place.
void ItemDisplay::SetupTalentBackground(const std::string& talentImagePath) {
    Image* background = _background.Get();
    if (background == nullptr) return;
    if (UIManager* ui = UIManager::Instance(); ui && ui->LoadingCircle) {
        // Stored before the load starts, because the callback finds the spinner through this
        // field.
        spinner_ = Weak<SceneObject>(Instantiate(*ui->LoadingCircle.Get(), &background->Object()));
    }
    // Taken before the alpha is set to 0, so that the callback can put the same tint back with
    // full alpha.
    const Color remembered = background->color;
    background->color.a = 0;
    Weak<ItemDisplay> self(this);
    // The handle is kept so that the next SetData with an item can drop a load that is still under
    // way.
    medalLoad_ = AddressLoadHelper::LoadAsset<Sprite>(
        talentImagePath, {}, [self, remembered](std::shared_ptr<Sprite> sprite) {
            ItemDisplay* cell = self.Get();
            if (cell == nullptr) return;
            // Comes before the checks that leave early, so the spinner also goes when the load
            // brought no sprite.
            if (SceneObject* spinner = cell->spinner_.Get()) Destroy(spinner);
            Image* image = cell->_background.Get();
            if (image == nullptr || image->spriteName.empty() || !sprite) return;
            SetSprite(*image, sprite, sprite->name);
            image->color = remembered;
            image->color.a = 1;
            // A talent part keeps the medal as its background; an item of another category gets
            // the background of its rarity.
            if (cell->_item && cell->_item->ItemCategory() != ItemCategory::CommanderTalentPart)
                cell->SetRarityColor(cell->_item->Rarity());
            // Shown only now, so the talent icon does not float over an empty background while the
            // medal loads.
            Show(cell->_iconTalents, true);
        });
}

// ---- ItemDisplayInventory

Toggle* ItemDisplayInventory::ToggleComponent() const {
    // Looked up on first use and then remembered, hence the cast in a const method. An object
    // without a Toggle gives null and is searched again on the next call.
    if (!toggleComp)
        const_cast<ItemDisplayInventory*>(this)->toggleComp = Weak<Toggle>(Object().GetComponent<Toggle>());
    return toggleComp.Get();
}

void ItemDisplayInventory::StopTimers() {
    markAsSeenTimer.Stop();
    amountTimer_.Stop();
}

void ItemDisplayInventory::OnDisable() {
    // A cell that is switched off before the wait is over does not count its item as seen.
    StopTimers();
}

RoutineHandle ItemDisplayInventory::StartMarkTimer(std::int32_t itemId) {
    // The cell and the id are parameters, not captures. A coroutine copies its parameters into its
    // own frame, while captures would live in the lambda object, which is gone once this call
    // returns and long before the wait ends.
    return StartRoutine([](ItemDisplayInventory* cell, std::int32_t id) -> Routine {
        co_await WaitSeconds{kMarkAsSeenSeconds};
        // The id the timer was started for: the cell may show another item by now only if it was
        // refilled, which stops this timer.
        MarkAsSeen(id);
        // The id has just left the shared set, so the cell's bubble has to be worked out again.
        cell->UpdateNotification();
    }(this, itemId));
}

void ItemDisplayInventory::SetData(const std::shared_ptr<Item>& item, bool canMarkAsSeen, bool isInteractable,
                                   bool mergeNameAndAmount) {
    // Runs before the refill, so a countdown begun for the previous item cannot mark it as seen
    // after the cell has moved on.
    StopTimers();
    CanMarkAsSeen = canMarkAsSeen;
    ItemDisplay::SetData(item, canMarkAsSeen, isInteractable, mergeNameAndAmount);
    if (!item) return;
    // Where items cannot be marked as seen, the bubble stays off even for a recent item, and no
    // countdown starts.
    if (!canMarkAsSeen) {
        Show(_newBubble, false);
        return;
    }
    // The bubble appears at once and goes when the countdown started below runs out, provided the
    // cell stays enabled and is not refilled before that.
    UpdateNotification();
    markAsSeenTimer = StartMarkTimer(item->IntegerId());
}

void ItemDisplayInventory::UpdateAmount(int amount) {
    ItemDisplay::UpdateAmount(amount);
    if (!CanMarkAsSeen || !_item) return;
    UpdateNotification();
    // A new amount starts the wait again, so the player gets the full time to notice it.
    amountTimer_.Stop();
    // An inactive cell starts no countdown here, since its new amount is not on screen.
    if (Object().ActiveInHierarchy()) amountTimer_ = StartMarkTimer(_item->IntegerId());
}

void ItemDisplayInventory::UpdateNotification() {
    SceneObject* bubble = _newBubble.Get();
    if (bubble == nullptr) return;
    // Reads the recent ids, which all cells share, at the moment of the call; a cell without an
    // item shows no bubble.
    bubble->SetActive(_item && GameManager::_recentItems.contains(_item->IntegerId()));
}

void ItemDisplayInventory::MarkAsSeen(std::int32_t itemId) {
    GameManager::_recentItems.erase(itemId);
    // The value is set to true on each call, so a plain assignment would look like no change;
    // forcing the notification lets the listeners hear of every item seen.
    GameManager::UpdateRecentItems.SetValueAndForceNotify(true);
}

void ItemDisplayInventory::MarkAsSeen() {
    if (_item) {
        MarkAsSeen(_item->IntegerId());
    } else {
        // Even without an item the listeners are told, so that they can count the recent items
        // again.
        GameManager::UpdateRecentItems.SetValueAndForceNotify(true);
    }
    UpdateNotification();
}

void ItemDisplayInventory::SetAsSelected(bool selected) {
    Show(_selectedState, selected);
}

// ---- ItemDisplayWithTooltip

void ItemDisplayWithTooltip::OnCreate() {
    ItemDisplay::OnCreate();
    if (Button* button = _button.Get()) {
        // The listener is stored in the button, so it holds the cell weakly and does nothing once
        // the cell is gone.
        Weak<ItemDisplayWithTooltip> self(this);
        button->onClick.AddListener([self] {
            if (ItemDisplayWithTooltip* cell = self.Get()) cell->OnClick();
        });
    }
}

// Adds the trigger the first time one is needed and returns the same one afterwards.
TooltipTrigger* ItemDisplayWithTooltip::TooltipTriggerOf() {
    if (!_tooltipTrigger) _tooltipTrigger = Weak<TooltipTrigger>(&TooltipTriggerOn(Object()));
    return _tooltipTrigger.Get();
}

// Uses the stored trigger directly instead of creating one, so a cell that was never given tooltip
// text shows no tooltip. A locked cell also shakes its lock.
void ItemDisplayWithTooltip::ShowTooltip() {
    if (TooltipTrigger* trigger = _tooltipTrigger.Get()) trigger->ShowTooltip();
    if (_lockHolder) ShowLock();
}

void ItemDisplayWithTooltip::ShowLock() {
    SceneObject* holder = _lockHolder.Get();
    Image* lock = _lockImage.Get();
    // An inactive holder means that the cell is not locked or not on screen, so there is nothing
    // to shake.
    if (holder == nullptr || lock == nullptr || !holder->ActiveInHierarchy()) return;
    if (RectTransform* rect = lock->Object().GetComponent<RectTransform>())
        PunchScale(*rect, {0.2f, 0.2f, 0}, 0.3f);
}

void ItemDisplayWithTooltip::SetTooltip() {
    if (!_item) return;
    SetTooltip(_item->GetTooltipTitle(), _item->GetTooltipDescription());
}

void ItemDisplayWithTooltip::SetTooltip(const std::string& title, const std::string& desc) {
    TooltipTrigger* trigger = TooltipTriggerOf();
    // An empty description selects the template with just a title, so no blank body is left under
    // it.
    SetTextTooltipOptions(trigger->Object(), desc.empty() ? "CleanSimpleJustTitle" : "CleanSimpleTitle",
                          TooltipPosition::Above);
    // A tap beside a cell's tooltip puts it away: in a list of rewards nothing else would close
    // it, and it would stay over the rows the player reads next.
    trigger->options.blocking = true;
    trigger->options.staysOpen = false;
    trigger->SetText("TitleText", title);
    // A recycled cell must not keep the description of the item it showed before.
    trigger->SetText("BodyText", desc);
    AddTemporaryItemExpiryTime();
}

void ItemDisplayWithTooltip::AddTemporaryItemExpiryTime() {
    TooltipTrigger* trigger = TooltipTriggerOf();
    // A recycled cell must not keep the expiry of the temporary item it showed before.
    std::optional<std::string> expiry;
    if (_item && _item->IsTemporaryItem()) expiry = _item->GetExpirationDate();
    trigger->SetText("DynamicText", expiry.value_or(std::string()));
}

void ItemDisplayWithTooltip::HideTooltip() {
    // Without a trigger this cell never opened a tooltip, so the manager is left alone.
    if (!_tooltipTrigger) return;
    if (TooltipManager* manager = TooltipManager::Instance()) manager->Hide();
}

// Collected on the first call and then reused, so images added to the cell later are not in the
// list. The separate flag keeps a cell without images from being searched on every call.
const std::vector<Weak<Image>>& ItemDisplayWithTooltip::ChildrenImages() {
    if (!imagesCollected_) {
        for (Image* image : Object().GetComponentsInChildren<Image>(true))
            allImagesInChildren.emplace_back(image);
        imagesCollected_ = true;
    }
    return allImagesInChildren;
}

void ItemDisplayWithTooltip::SetData(const std::string& details, std::int32_t amount, const std::string& icon,
                                     ItemRarity rarity) {
    ItemDisplay::SetData(details, amount, icon, rarity);
    // The same text serves as the tooltip's title, with the amount line as its body.
    SetTooltip(details, AmountLine(amount));
}

void ItemDisplayWithTooltip::SetData(const std::string& title, std::int32_t bonusAmount,
                                     const BonusTypes::BonusImageDetails* imageDetails) {
    ItemDisplay::SetData(title, bonusAmount, imageDetails);
    SetTooltip(title, AmountLine(bonusAmount));
}

void ItemDisplayWithTooltip::SetData(StorePackReportLootExceptions exception, std::int32_t amount,
                                     std::int32_t days, bool isBonus) {
    ItemDisplay::SetData(exception, amount, days, isBonus);
    // Worked out a second time because the base version keeps nothing of its result; the same
    // arguments give the same line.
    const LootLine line = Loot(exception, amount, days, isBonus);
    SetTooltip(line.details, line.known ? AmountLine(line.amount) : texts::Term("Amount") + ": ");
}

void ItemDisplayWithTooltip::SetData(const std::shared_ptr<Item>& item, bool canMarkAsSeen,
                                     bool isInteractable, bool mergeNameAndAmount) {
    ItemDisplay::SetData(item, canMarkAsSeen, isInteractable, mergeNameAndAmount);
    if (Button* button = _button.Get()) button->SetInteractable(isInteractable);
    // A null item has just hidden the cell, so its tooltip is left as it was.
    if (item) SetTooltip();
}

void ItemDisplayWithTooltip::SetDataForItemsWithNoId(const std::string& title, std::int32_t amount,
                                                     const std::string& icon, ItemRarity rarity,
                                                     bool detailsActive, const std::string& details,
                                                     bool isInteractable) {
    ItemDisplay::SetDataForItemsWithNoId(title, amount, icon, rarity, detailsActive, details, isInteractable);
    if (Button* button = _button.Get()) button->SetInteractable(isInteractable);
    // An amount of 0 becomes an empty description, for which SetTooltip picks the title-only
    // template; an amount of 1 gets its amount line.
    SetTooltip(title, amount == 0 ? std::string() : AmountLine(amount));
}

void ItemDisplayWithTooltip::LockItem(bool isLocked, bool isClaimed) {
    // Claimed wins over locked: a reward that is both shows neither the lock nor the season
    // marker.
    const bool shown = isLocked && !isClaimed;
    Show(_lockHolder, shown);
    Show(_seasonPassItemHolder, shown);
}

// Works in both directions: true greys the images and false takes the grey off again. A season
// item is not greyed either way.
void ItemDisplayWithTooltip::MarkItemAsClaimed(bool greyed) {
    for (const Weak<Image>& weak : ChildrenImages()) {
        if (Image* image = weak.Get())
            image->material = greyed && !_isSeasonItem ? _disabledMaterial : std::string();
    }
}

// Makes the cell transparent instead of deactivating it, so its object stays active. Input is
// switched along with the alpha, or an unseen cell would still catch taps.
void ItemDisplayWithTooltip::SetVisibility(bool visible) {
    CanvasGroup* group = _canvas.Get();
    if (group == nullptr) return;
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

// ---- InventoryRowView

void InventoryRowView::SetData(const std::vector<std::shared_ptr<Item>>& data, std::int32_t startingIndex,
                               ToggleGroup* group, std::int32_t selectedIndex, bool canMarkAsSeen) {
    // Place i shows entry `startingIndex` + i. With ten entries, a row of four that starts at 8
    // shows entries 8 and 9, and its last two cells get a null item and hide.
    for (std::size_t i = 0; i < _rowCellViews.size(); ++i) {
        ItemDisplayInventory* cell = _rowCellViews[i].Get();
        if (cell == nullptr) continue;
        const std::int32_t index = startingIndex + static_cast<std::int32_t>(i);
        cell->ItemIndex = index;
        const bool inList = index >= 0 && static_cast<std::size_t>(index) < data.size();
        cell->SetData(inList ? data[static_cast<std::size_t>(index)] : nullptr, canMarkAsSeen, true, false);
        if (Toggle* toggle = cell->ToggleComponent()) toggle->SetGroup(group);
        // Set on every fill, selected or not, so a reused row does not carry over the frame of the
        // entry it showed before.
        cell->SetAsSelected(index == selectedIndex);
    }
}

// The index counts places within this row, not entries of the list; one outside the row gives
// null.
ItemDisplayInventory* InventoryRowView::GetCell(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _rowCellViews.size()) return nullptr;
    return _rowCellViews[static_cast<std::size_t>(index)].Get();
}

void InventoryRowView::RefreshCellView() {
    RecyclingList* owner = list.Get();
    // Compared after each cell to notice a reload that the cell's own update set off.
    const std::uint64_t reloads = owner ? owner->ReloadCount() : 0;
    // Walks over a copy, because a reload during the loop may change the row while it is being
    // read.
    for (const Weak<ItemDisplayInventory>& weak : std::vector<Weak<ItemDisplayInventory>>(_rowCellViews)) {
        if (ItemDisplayInventory* cell = weak.Get()) cell->UpdateAmount(IsAllianceStoreItem);
        // A cell whose item is gone reloaded the list: this row belongs to the new data now.
        if (owner && owner->ReloadCount() != reloads) return;
    }
}

// ---- Templates

namespace item_cells {
namespace {

// Creates the parts that the three kinds of cell have in common. `_itemName` is left unset, so in
// a cell whose builder adds no name label, a bonus title goes to the details text.
template <typename Cell>
Cell* BuildCell(SceneObject& parent, const std::string& name) {
    using namespace views;
    SceneObject* object = MakeRect(name, &parent, {200, 200});
    auto* background = object->AddComponent<Image>();
    auto* cell = object->AddComponent<Cell>();
    cell->_background = Weak<Image>(background);
    background->spriteName = cell->_commonColor;
    cell->_icon = Weak<Image>(Picture("Icon", object, {150, 150}, {0, 10}));
    // Same size and place as the ordinary icon; the cell shows one or the other.
    cell->_iconTalents = Weak<Image>(Picture("Talent Icon", object, {150, 150}, {0, 10}));
    cell->_iconTalents->Object().SetActive(false);
    SceneObject* holder = MakeRect("Details", object, {180, 36}, {0, 70});
    auto* holderImage = holder->AddComponent<Image>();
    holderImage->spriteName = "item_details_background";
    // The strip lets taps through to the cell beneath it.
    holderImage->raycastTarget = false;
    cell->_detailsHolder = Weak<SceneObject>(holder);
    Text* details = Label("Text", holder, {180, 36}, {}, 22);
    details->alignment = Text::Alignment::Center;
    cell->_details = Weak<Text>(details);
    // Centred at -75 and 40 high, the label ends at -95, just inside the lower edge of the
    // 200-unit cell at -100.
    Text* amount = Label("Amount", object, {180, 40}, {0, -75}, 26);
    amount->alignment = Text::Alignment::BottomRight;
    cell->_amount = Weak<Text>(amount);
    Image* temporary = Picture("Temporary", object, {40, 40}, {-75, 75});
    temporary->spriteName = "temporary_item";
    temporary->Object().SetActive(false);
    cell->_temporaryIcon = Weak<Image>(temporary);
    return cell;
}

}  // namespace

ItemDisplay* BuildItemDisplay(SceneObject& parent, const std::string& name) {
    ItemDisplay* cell = BuildCell<ItemDisplay>(parent, name);
    // Lies right under the cell: centred at -120 and 40 high, it reaches from -100 down to -140.
    Text* itemName = views::Label("Name", &cell->Object(), {220, 40}, {0, -120}, 24);
    views::FitCaption(*itemName);
    cell->_itemName = Weak<Text>(itemName);
    return cell;
}

ItemDisplayInventory* BuildInventoryCell(SceneObject& parent, const std::string& name) {
    using namespace views;
    ItemDisplayInventory* cell = BuildCell<ItemDisplayInventory>(parent, name);
    SceneObject& object = cell->Object();
    Image* bubble = Picture("New", &object, {40, 40}, {75, 75});
    bubble->spriteName = "new_item_bubble";
    bubble->Object().SetActive(false);
    cell->_newBubble = Weak<SceneObject>(&bubble->Object());
    Image* selected = Picture("Selected", &object, {200, 200}, {});
    selected->spriteName = "item_selected";
    // The selection frame lies beneath the cell's picture and texts, so the count stays readable.
    selected->Object().SetSiblingIndex(0);
    selected->Object().SetActive(false);
    cell->_selectedState = Weak<SceneObject>(&selected->Object());
    auto* toggle = object.AddComponent<Toggle>();
    toggle->targetGraphic =
        cell->_background.Get() ? Weak<Graphic>(cell->_background.Get()) : Weak<Graphic>();
    cell->toggleComp = Weak<Toggle>(toggle);
    // The toggle keeps its listener, so the cell is captured weakly here as well.
    Weak<ItemDisplayInventory> weak(cell);
    toggle->onValueChanged.AddListener([weak](bool isOn) {
        if (ItemDisplayInventory* c = weak.Get()) c->OnItemToggled(isOn);
    });
    return cell;
}

ItemDisplayWithTooltip* BuildTooltipCell(SceneObject& parent, const std::string& name) {
    using namespace views;
    ItemDisplayWithTooltip* cell = BuildCell<ItemDisplayWithTooltip>(parent, name);
    SceneObject& object = cell->Object();
    cell->_canvas = Weak<CanvasGroup>(object.AddComponent<CanvasGroup>());
    auto* button = object.AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(cell->_background.Get());
    cell->_button = Weak<Button>(button);
    // LockItem switches the holder on and off while ShowLock punches only the picture inside it,
    // so the two do not interfere.
    SceneObject* lock = MakeRect("Lock", &object, {200, 200});
    Image* lockImage = Picture("Image", lock, {60, 60}, {});
    lockImage->spriteName = "lock";
    lock->SetActive(false);
    cell->_lockHolder = Weak<SceneObject>(lock);
    cell->_lockImage = Weak<Image>(lockImage);
    // Starts hidden; LockItem shows and hides it together with the lock.
    Image* season = Picture("Season Pass", &object, {60, 60}, {70, -70});
    season->spriteName = "season_pass_marker";
    season->Object().SetActive(false);
    cell->_seasonPassItemHolder = Weak<SceneObject>(&season->Object());
    return cell;
}

InventoryRowView* BuildRow(SceneObject& parent, std::int32_t cells, float cellWidth, float height) {
    using namespace views;
    const float width = cellWidth * static_cast<float>(cells);
    SceneObject* object = MakeRect("Row", &parent, {width, height});
    auto* row = object->AddComponent<InventoryRowView>();
    for (std::int32_t i = 0; i < cells; ++i) {
        ItemDisplayInventory* cell = BuildInventoryCell(*object, "Item " + std::to_string(i));
        if (auto* rect = cell->Object().GetComponent<RectTransform>()) {
            // Spreads the cells evenly around the row's centre: four cells 200 wide make a row of
            // 800 with centres at -300, -100, 100 and 300.
            rect->anchoredPosition = {-width / 2 + cellWidth * (static_cast<float>(i) + 0.5f), 0};
        }
        // Added from left to right; the row's SetData relies on this order when it turns a place
        // into an entry of the list.
        row->_rowCellViews.emplace_back(cell);
    }
    return row;
}

}  // namespace item_cells

}  // namespace bluegray
