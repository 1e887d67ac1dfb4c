/*
 * Fills one small item cell from a catalogue item, an item with a separate amount, a commander
 * item or a store line. Each filling path records what it shows, picks a background, then sets the
 * type label, icon and amount. The background is either a rarity frame or a commander medal, and
 * choosing one deactivates the other. Medals load asynchronously, so their callback reaches the
 * cell through a weak handle and the load is tied to the cell's own subscription. Widgets are
 * looked up through weak handles and skipped when absent.
 */
#include "items/ui/ui_mini_item_display.hpp"

#include <stdexcept>
#include <typeinfo>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/resource_loader.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_cells_port.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/type_name.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {
namespace {

// Decides the atlas for the icon: a name containing either fragment at any position, such as
// "commander_equipment_x", is drawn from HeroEquipmentAtlas, other names from GameItems.
bool IsCommanderIcon(const std::string& name) {
    return name.find("commander_equipment_") != std::string::npos ||
           name.find("commander_supplies_") != std::string::npos;
}

// The item's class name without its namespace.
std::string ClassName(const Item& item) {
    // The +2 skips the two colons, so "bluegray::Item" gives "Item"; a name without "::" is
    // returned whole.
    const std::string name = TypeName(typeid(item));
    const std::size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// Atlas and sprite name change together, because a sprite name only means something within its own
// atlas. A null sprite is ignored.
void SetAtlas(WidgetSprite* sprite, const WidgetAtlas& atlas, const std::string& name) {
    if (sprite == nullptr) return;
    sprite->atlas = atlas.name;
    sprite->spriteName = name;
}

}  // namespace

// The empty result is the signal that SetBackgroundColor turns into an exception, so a new rarity
// needs its case here before a cell can show it.
std::string UIMiniItemDisplay::FrameSprite(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return "mini-item-holder-green";
        case ItemRarity::Rare:
            return "mini-item-holder-blue";
        case ItemRarity::Epic:
            return "mini-item-holder-purple";
        case ItemRarity::Legendary:
            return "mini-item-holder-orange";
        default:
            return {};
    }
}

void UIMiniItemDisplay::Awake() {
    if (!_button) _button = Weak<WidgetButton>(Object().GetComponent<WidgetButton>());
    if (WidgetButton* button = _button.Get()) {
        // The handler lives in the button's list, so it holds the cell weakly and a click after
        // the cell is gone does nothing.
        Weak<UIMiniItemDisplay> self(this);
        button->onClick.push_back([self] {
            if (UIMiniItemDisplay* cell = self.Get()) cell->OnShowItemInformations();
        });
    }
}

// The holder is simply the label's parent, and callers switch that whole object off when the type
// is empty. The label therefore needs a parent of its own; placed directly under the cell, an
// empty type would hide the entire cell.
SceneObject* UIMiniItemDisplay::_typeHolder() const {
    WidgetLabel* type = _type.Get();
    return type ? type->Object().Parent() : nullptr;
}

// Also undoes SetupTalentBackground: the medal goes off and the frame comes back on. Both happen
// before the rarity is checked, so they hold even when this throws.
void UIMiniItemDisplay::SetBackgroundColor(ItemRarity rarity) {
    if (WidgetSprite* talent = _backgroundForTalentImage.Get()) talent->Object().SetActive(false);
    WidgetSprite* frame = _background.Get();
    if (frame) frame->Object().SetActive(true);
    const std::string sprite = FrameSprite(rarity);
    if (sprite.empty()) throw std::out_of_range("rarity");
    if (frame) frame->spriteName = sprite;
}

std::optional<std::string> UIMiniItemDisplay::GetCommander(std::uint32_t itemId) {
    return Ports::Get<ItemCellsPort>().TalentImagePathOfTalentPart(itemId);
}

void UIMiniItemDisplay::SetupTalentBackground(const std::string& talentImagePath) {
    if (WidgetSprite* frame = _background.Get()) frame->Object().SetActive(false);
    WidgetSprite* talent = _backgroundForTalentImage.Get();
    if (talent == nullptr) return;
    talent->Object().SetActive(true);
    // The spinner is a child of the medal object and appears only if the UI manager exists and has
    // a loading circle.
    if (UIManager* ui = UIManager::Instance(); ui && ui->LoadingCircle) {
        spinner_ = Weak<SceneObject>(Instantiate(*ui->LoadingCircle.Get(), &talent->Object()));
    }
    // The medal is made transparent rather than inactive while loading, since deactivating it
    // would hide its child spinner too.
    const Color remembered = talent->color;
    talent->color.a = 0;
    Weak<UIMiniItemDisplay> self(this);
    medalLoad_ = AddressLoadHelper::LoadAsset<Sprite>(
        talentImagePath, {}, [self, remembered](std::shared_ptr<Sprite> sprite) {
            UIMiniItemDisplay* cell = self.Get();
            if (cell == nullptr) return;
            // The spinner is removed before the sprite is checked, so a load that delivers no
            // sprite still ends the spinning and leaves the picture transparent.
            if (SceneObject* spinner = cell->spinner_.Get()) Destroy(spinner);
            WidgetSprite* picture = cell->_backgroundForTalentImage.Get();
            if (picture == nullptr || !sprite) return;
            picture->atlas = sprite->texture;
            picture->spriteName = sprite->name;
            picture->color = remembered;
            // Alpha is set to 1 explicitly because the remembered colour may itself be
            // transparent, for instance when a second medal is requested while the first is still
            // loading.
            picture->color.a = 1;
        });
}

void UIMiniItemDisplay::SetItemBackground(const Item& item, ItemRarity rarity) {
    // Starting from the common frame clears a medal left by the previous item and gives the frame
    // a valid sprite. If the rarity passed below has no frame, the exception leaves this green one
    // showing.
    SetBackgroundColor(ItemRarity::Common);
    if (const std::optional<std::string> medal = GetCommander(static_cast<std::uint32_t>(item.IntegerId()))) {
        SetupTalentBackground(*medal);
        return;
    }
    SetBackgroundColor(rarity);
}

void UIMiniItemDisplay::SetTypeLabel(const Item* item) {
    const std::string type = item ? item->GetStoreTypeDisplay() : std::string();
    if (SceneObject* holder = _typeHolder()) holder->SetActive(!type.empty());
    if (WidgetLabel* label = _type.Get()) label->text = type;
}

// The result tells callers whether to go on: on false they return at once, so the icon and amount
// keep what they showed before.
bool UIMiniItemDisplay::SetItemFrame(const std::shared_ptr<Item>& item) {
    _cachedItem = item;
    if (!item) {
        SetBackgroundColor(ItemRarity::Common);
        SetTypeLabel(nullptr);
        return false;
    }
    // The prefix records which path filled the cell: "Set1 " here, "Set2 " for a store line, "Set3
    // " for an item with its own amount. The class name follows, as in "Set1 Item".
    _itemType = "Set1 ";
    _itemType += ClassName(*item);
    SetItemBackground(*item, item->Rarity());
    SetTypeLabel(item.get());
    return true;
}

void UIMiniItemDisplay::Set(const std::shared_ptr<Item>& item, bool hideAmount) {
    if (!SetItemFrame(item)) return;
    if (WidgetSprite* icon = _icon.Get()) icon->spriteName = item->GetIconSpriteName();
    if (WidgetLabel* amount = _amount.Get()) {
        amount->Object().SetActive(!hideAmount);
        if (!hideAmount) amount->text = std::to_string(item->Amount);
    }
}

void UIMiniItemDisplay::Set(const StoreProductDisplay& line, bool hideAmount) {
    // ItemData() is null after a store line, even when the lookup below finds a catalogue item;
    // that item only supplies the class name, the background and a fallback rarity.
    _cachedItem = nullptr;
    _cachedStoreProductDisplay = line;
    const std::string type = line.GetStoreTypeDisplay();
    if (SceneObject* holder = _typeHolder()) holder->SetActive(!type.empty());
    if (WidgetLabel* label = _type.Get()) label->text = type;
    if (const std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem(std::to_string(line.id))) {
        _itemType = "Set2 ";
        _itemType += ClassName(*item);
        // A line made without a rarity takes its item's.
        SetItemBackground(*item, line.ItemRarity == ItemRarity::None ? item->Rarity() : line.ItemRarity);
    } else {
        // With no catalogue item the frame is common, except that a line with id -1 uses its own
        // rarity. A line with id -1 whose rarity has no frame raises the exception from
        // SetBackgroundColor.
        _itemType = "Set2 ";
        SetBackgroundColor(ItemRarity::Common);
        if (line.id == -1) SetBackgroundColor(line.GetRarity());
    }
    ResourcesHelper* helper = ResourcesHelper::Instance();
    if (line.displayIcon.empty()) {
        // A bonus line shows its bonus type's icon; a line with neither keeps the icon it had.
        if (const auto details = BonusTypes::GetBonusImageDetails(line.id); details && helper != nullptr) {
            SetAtlas(_icon.Get(),
                     details->Atlas == BonusTypes::Atlas::ResearchAtlas ? helper->ResearchAtlas
                                                                        : helper->GameItems,
                     details->ImageName);
        }
    } else if (helper != nullptr) {
        SetAtlas(_icon.Get(),
                 IsCommanderIcon(line.displayIcon) ? helper->HeroEquipmentAtlas : helper->GameItems,
                 line.displayIcon);
    }
    if (WidgetLabel* amount = _amount.Get()) {
        amount->Object().SetActive(!hideAmount);
        if (!hideAmount) amount->text = line.displayAmount;
    }
}

// The type of the second argument selects between this overload and the hideAmount one. A plain
// int converts equally well to bool and to std::uint32_t, so such a call is ambiguous; pass an
// exact std::uint32_t.
void UIMiniItemDisplay::Set(const std::shared_ptr<Item>& item, std::uint32_t amount) {
    _cachedItem = item;
    ResourcesHelper* helper = ResourcesHelper::Instance();
    if (item) {
        _itemType = "Set3 ";
        _itemType += ClassName(*item);
        SetItemBackground(*item, item->Rarity());
        SetTypeLabel(item.get());
        const std::string icon = item->GetIconSpriteName();
        if (helper)
            SetAtlas(_icon.Get(), IsCommanderIcon(icon) ? helper->HeroEquipmentAtlas : helper->GameItems,
                     icon);
    } else {
        // Unlike the other item paths this one continues without an item: the cell gets the plain
        // look and the given amount is still written, while the icon stays as it was.
        _itemType = "Set3 ";
        SetBackgroundColor(ItemRarity::Common);
        SetTypeLabel(nullptr);
    }
    if (WidgetLabel* label = _amount.Get())
        label->text = Utils::FormatNumber(static_cast<std::uint64_t>(amount));
}

// Takes the icon from HeroEquipmentAtlas whatever its name, without the IsCommanderIcon test, and
// hides the amount.
void UIMiniItemDisplay::SetCommanderItem(const std::shared_ptr<Item>& item) {
    if (!SetItemFrame(item)) return;
    if (ResourcesHelper* helper = ResourcesHelper::Instance())
        SetAtlas(_icon.Get(), helper->HeroEquipmentAtlas, item->GetIconSpriteName());
    if (WidgetLabel* amount = _amount.Get()) amount->Object().SetActive(false);
}

UIMiniItemDisplay* UIMiniItemDisplay::Build(SceneObject& parent, const std::string& name) {
    SceneObject* object = SceneObject::Create(name, &parent);
    // The object stays inactive until its children are created and the weak handles are set, so it
    // is never activated half wired.
    object->SetActive(false);
    object->AddComponent<WidgetButton>();
    auto* cell = object->AddComponent<UIMiniItemDisplay>();
    const auto sprite = [object](const char* child) {
        return SceneObject::Create(child, object)->AddComponent<WidgetSprite>();
    };
    cell->_background = Weak<WidgetSprite>(sprite("Background"));
    cell->_backgroundForTalentImage = Weak<WidgetSprite>(sprite("Talent"));
    cell->_icon = Weak<WidgetSprite>(sprite("Icon"));
    // The label gets this extra parent because _typeHolder() returns it as the object to show or
    // hide.
    SceneObject* typeHolder = SceneObject::Create("Type", object);
    cell->_type = Weak<WidgetLabel>(SceneObject::Create("Label", typeHolder)->AddComponent<WidgetLabel>());
    cell->_amount = Weak<WidgetLabel>(SceneObject::Create("Amount", object)->AddComponent<WidgetLabel>());
    cell->_button = Weak<WidgetButton>(object->GetComponent<WidgetButton>());
    object->SetActive(true);
    return cell;
}

}  // namespace bluegray
