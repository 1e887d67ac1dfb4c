/*
 * Matches keys with chests and builds the picture buttons, counts and tooltips that the tavern
 * windows share. Look-ups go through the item catalogue port or the game's tavern state at each
 * call and nothing is cached, so results follow the current data. The tooltip functions all end in
 * SetTooltip, which can be called again on the same picture to change its texts.
 */
#include "store/tavern/tavern_keys.hpp"

#include "foundation/engine/ports.hpp"
#include "model/items/item.hpp"
#include "model/items/item_catalogue.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tavern {

ItemLootCrateKeyType KeyTypeOf(TavernState::ChestKind kind) {
    // Every kind but Mystery maps to silver, and ChestKindOf falls back to Secret in the same way.
    // The two are inverses and must change together.
    return kind == TavernState::ChestKind::Mystery ? ItemLootCrateKeyType::Gold
                                                   : ItemLootCrateKeyType::Silver;
}

const BaseItemLootCrateKey* KeyData(const std::shared_ptr<Item>& item) {
    // Only the item needs the null check: a dynamic_cast of a null definition simply gives null.
    return item ? dynamic_cast<const BaseItemLootCrateKey*>(item->itemData.get()) : nullptr;
}

OwnedKeys FindOwnedKeys() {
    OwnedKeys keys;
    for (const auto& item : Ports::Get<ItemCataloguePort>().GetMyItems("lootCrateKey", false)) {
        const BaseItemLootCrateKey* key = KeyData(item);
        // Empty stacks are passed over before a slot is filled, or one of them could take the
        // place of a stack with keys. Silver stacks of 0, 3 and 5 in that order give silverCount
        // 3: the 0 is skipped, the 3 fills the slot, and the 5 is neither added nor preferred.
        if (key == nullptr || item->Amount <= 0) continue;
        if (key->KeyType == ItemLootCrateKeyType::Silver && !keys.silver) {
            keys.silver = item;
            keys.silverCount = item->Amount;
        } else if (key->KeyType == ItemLootCrateKeyType::Gold && !keys.gold) {
            keys.gold = item;
            keys.goldCount = item->Amount;
        }
    }
    return keys;
}

TavernState::ChestKind ChestKindOf(const std::shared_ptr<Item>& key) {
    const BaseItemLootCrateKey* data = KeyData(key);
    // A null item or one that is no key also ends up as Secret, so a caller that must tell them
    // apart has to ask KeyData first.
    return data != nullptr && data->KeyType == ItemLootCrateKeyType::Gold ? TavernState::ChestKind::Mystery
                                                                          : TavernState::ChestKind::Secret;
}

std::shared_ptr<Item> StoreKey(TavernState::ChestKind kind) {
    ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    for (const auto& [id, item] : catalogue.AllItemsDict()) {
        const BaseItemLootCrateKey* key = KeyData(item);
        if (key == nullptr || key->KeyType != KeyTypeOf(kind)) continue;
        const std::int32_t price = catalogue.GetItemCost(id);
        // A key without a positive price is not for sale, and the search goes on to the next key
        // of the same kind.
        if (price <= 0) continue;
        // The price is written to the object CopyKind returns and not to the catalogue's own
        // entry, which other code shares.
        auto offer = item->CopyKind();
        offer->GoldCost = price;
        return offer;
    }
    return nullptr;
}

// The pointer is borrowed from the game's state. ReadTavernState puts a new state in place, so
// look the chest up again instead of keeping the pointer.
const TavernChestState* ChestOf(TavernState::ChestKind kind) {
    const Game& game = Game::Instance();
    return game.TavernState ? game.TavernState->Chest(kind) : nullptr;
}

Button* PictureButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                      const std::string& sprite) {
    SceneObject* object = views::MakeRect(name, parent, size, at);
    auto* image = object->AddComponent<Image>();
    // The image comes first because the button takes it as its target graphic below.
    image->spriteName = sprite;
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(image);
    return button;
}

KeysRow BuildTitleAndKeys(SceneObject& root) {
    Text* title = views::Label("Title", &root, {900, 70}, {}, 40);
    views::Localize(title, "TavernBuildingName");
    views::AnchorToTop(title->Object(), -70);
    SceneObject* keys = views::MakeRect("Keys", &root, {1000, 120}, {0, 700});
    KeysRow row;
    // Each count lies 130 to the right of its picture (-330 and -200, 200 and 330); move the two
    // of a pair together.
    row.silver = PictureButton("Silver Key", keys, {100, 100}, {-330, 0}, "key-silver");
    row.silverCount = views::Label("Silver Keys", keys, {160, 50}, {-200, 0}, 34);
    row.gold = PictureButton("Gold Key", keys, {100, 100}, {200, 0}, "key-gold");
    row.goldCount = views::Label("Gold Keys", keys, {160, 50}, {330, 0}, 34);
    return row;
}

TooltipTrigger& SetTooltip(Button& picture, const std::string& title, const std::string& description) {
    SceneObject& object = picture.Object();
    TooltipTrigger* trigger = object.GetComponent<TooltipTrigger>();
    // The tap listener is added only along with a new trigger. Adding it at each call would make
    // one tap call ShowTooltip several times.
    if (trigger == nullptr) {
        trigger = object.AddComponent<TooltipTrigger>();
        // The listener stays with the button and may outlive the trigger, so it holds a weak
        // reference and does nothing once the trigger is gone.
        const Weak<TooltipTrigger> weak(trigger);
        picture.onClick.AddPersistentListener([weak] {
            if (TooltipTrigger* shown = weak.Get()) shown->ShowTooltip();
        });
    }
    // Texts and options are written at each call, also for a trigger that was there before.
    trigger->SetText("TitleText", title);
    trigger->SetText("BodyText", description);
    TooltipOptions& options = trigger->options;
    options.styleName = "CleanSimpleTitle";
    options.blocking = false;
    options.position = TooltipPosition::Above;
    options.alignment = TooltipAlignment::End;
    options.maxTextWidth = 300;
    options.staysOpen = true;
    options.openedByCode = true;
    return *trigger;
}

TooltipTrigger& SetKeyTooltip(Button& picture, TavernState::ChestKind kind) {
    const bool gold = KeyTypeOf(kind) == ItemLootCrateKeyType::Gold;
    // StoreKey walks the catalogue and makes an item at each call, so this costs more than
    // SetChestTooltip.
    if (const std::shared_ptr<Item> key = StoreKey(kind))
        return SetTooltip(picture, key->GetTitle(), key->GetDescription());
    return SetTooltip(picture, texts::Term(gold ? "LootCrateKeyGold" : "LootCrateKeySilver"),
                      texts::Term(gold ? "LootCrateKeyGoldDescription" : "LootCrateKeySilverDescription"));
}

TooltipTrigger& SetChestTooltip(Button& picture, TavernState::ChestKind kind) {
    const bool mystery = kind == TavernState::ChestKind::Mystery;
    // Title terms go by the chest's name and description terms by the key's colour: mystery pairs
    // with Gold, secret with Silver.
    return SetTooltip(picture, texts::Term(mystery ? "TavernMysteryChestTitle" : "TavernSecretChestTitle"),
                      texts::Term(mystery ? "LootCrateGoldDescription" : "LootCrateSilverDescription"));
}

}  // namespace bluegray::tavern
