/*
 * Turns prize data into rows of widgets: an item id or gift type is looked up, and its name, icon
 * and count are written into labels and sprites held by weak references. The Build functions
 * create the objects and set those references, which the Set functions then write through.
 * UIGameEventRewardDisplay copies a row template for each element of an array, fills and anchors
 * the copy, and lets the grid place the rows at the end. UIPrizesHeader instead gets ids as texts
 * and leaves the drawing to the mini item display port.
 */
#include "events/ui/ui_game_event_prize_rows.hpp"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/mini_item_display_port.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/widget_layer/ui_grids.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// Holds its own copy of the name, so the leaderboard row can fill in an amount without changing
// the shared gift definition.
struct PrizeRowLook {
    std::string name;
    std::string icon;
};

std::shared_ptr<Item> PrizeRowItem(const JsonNode& json) {
    std::string id = tj::Text(tj::Member(json, "id"));
    // The id may come as text or as a number: if reading it as text gives nothing although the
    // member exists, a numeric 1001 becomes "1001". A missing id stays empty and is looked up as
    // such.
    if (id.empty() && tj::Member(json, "id") != nullptr)
        id = std::to_string(tj::Int(tj::Member(json, "id"), "prize id"));
    std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(id);
    if (!item) log::Error("Item does not exist. [{}]", id);
    return item;
}

// Returns a pointer into the shared gift table, which the caller does not own, or null after
// logging an unknown type.
const AllianceGiftItem* PrizeRowGift(std::int32_t type) {
    const AllianceGiftItem* found = Game::AllianceGifts.Find(type);
    if (found == nullptr) log::Error("Item does not exist. [{}]", type);
    return found;
}

PrizeRowLook PrizeRowGiftLook(const AllianceGiftItem& gift) {
    return {gift.Name.str(), gift.Icon};
}

// A label that no longer exists, or was never set, is passed over, so callers need no check of
// their own.
void PrizeRowSetText(const Weak<WidgetLabel>& label, const std::string& text) {
    if (WidgetLabel* shown = label.Get()) shown->text = text;
}

// A null atlas leaves the sprite with the atlas it already has; only the name changes then.
void PrizeRowSetSprite(const Weak<WidgetSprite>& sprite, const std::string& name, const std::string* atlas) {
    WidgetSprite* shown = sprite.Get();
    if (shown == nullptr) return;
    shown->spriteName = name;
    if (atlas != nullptr) shown->atlas = *atlas;
}

void PrizeRowReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again. The searched text must not be empty, since it would
    // then match at each position and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

WidgetLabel* PrizeRowLabel(SceneObject& parent, const char* name, int width, int height, Vector2 position,
                           int fontSize) {
    SceneObject* object = SceneObject::Create(name, &parent);
    WidgetTransform::Of(*object).localPosition = {position.x, position.y, 0};
    auto* label = object->AddComponent<WidgetLabel>();
    label->SetDimensions(width, height);
    label->fontSize = fontSize;
    return label;
}

WidgetSprite* PrizeRowSprite(SceneObject& parent, const char* name, int width, int height, Vector2 position) {
    SceneObject* object = SceneObject::Create(name, &parent);
    WidgetTransform::Of(*object).localPosition = {position.x, position.y, 0};
    auto* sprite = object->AddComponent<WidgetSprite>();
    sprite->SetDimensions(width, height);
    return sprite;
}

}  // namespace

// ---- UIGameEventPrizeListing

void UIGameEventPrizeListing::SetItem(const JsonNode& json) {
    // The lookup comes before the first write, so a failed one cannot leave a new name beside an
    // old icon or count.
    const std::shared_ptr<Item> item = PrizeRowItem(json);
    if (!item) return;
    const std::int32_t amount = tj::Int(tj::Member(json, "amount"), "prize amount");
    const std::string title = item->GetTitle();
    const std::string sprite = item->GetIconSpriteName();
    // Only GameAtlas is asked whether it has the sprite; GameItems is the fallback for every other
    // name.
    const std::string atlas =
        InterfaceHooks::Instance().AtlasHasSprite("GameAtlas", sprite) ? "GameAtlas" : "GameItems";
    PrizeRowSetText(itemName, title);
    PrizeRowSetSprite(icon, sprite, &atlas);
    PrizeRowSetText(multiplierLabel, fmt::format("{}x", amount));
    Object().SetName(fmt::format("{} {}", amount, title));
}

// Reads the gift's type from "type", while the leaderboard row reads "giftType", so their elements
// are not interchangeable. The amount is shown as it comes: 0 gives "0x" here, but "1x" in the
// leaderboard row.
void UIGameEventPrizeListing::SetGift(const JsonNode& json) {
    const std::int32_t type = tj::Int(tj::Member(json, "type"), "prize gift type");
    const AllianceGiftItem* gift = PrizeRowGift(type);
    if (gift == nullptr) return;
    const std::int32_t amount = tj::Int(tj::Member(json, "amount"), "prize amount");
    const PrizeRowLook look = PrizeRowGiftLook(*gift);
    PrizeRowSetText(itemName, look.name);
    PrizeRowSetSprite(icon, look.icon, nullptr);
    PrizeRowSetText(multiplierLabel, fmt::format("{}x", amount));
    Object().SetName(fmt::format("{} {}", amount, look.name));
}

UIGameEventPrizeListing* UIGameEventPrizeListing::Build(SceneObject& parent) {
    SceneObject* object = SceneObject::Create("Prize", &parent);
    object->AddComponent<Widget>()->SetDimensions(600, 90);
    auto* row = object->AddComponent<UIGameEventPrizeListing>();
    // Taking positions as centres, the icon spans -285 to -215, the name -190 to 170 and the
    // multiplier 190 to 290, all within the row's half width of 300.
    row->icon = Weak<WidgetSprite>(PrizeRowSprite(*object, "Icon", 70, 70, {-250, 0}));
    row->itemName = Weak<WidgetLabel>(PrizeRowLabel(*object, "Name", 360, 40, {-10, 0}, 26));
    row->multiplierLabel = Weak<WidgetLabel>(PrizeRowLabel(*object, "Multiplier", 100, 40, {240, 0}, 26));
    row->border = Weak<SceneObject>(&PrizeRowSprite(*object, "Border", 600, 2, {0, -44})->Object());
    return row;
}

// ---- UIGameEventLeaderboardsPrizeDisplay

void UIGameEventLeaderboardsPrizeDisplay::SetItem(const JsonNode& json) {
    const std::shared_ptr<Item> item = PrizeRowItem(json);
    if (!item) return;
    const std::int32_t amount = std::max(tj::Int(tj::Member(json, "amount"), "prize amount"), 1);
    const std::string title = item->GetTitle();
    PrizeRowSetText(prizeName, title);
    PrizeRowSetSprite(icon, item->GetIconSpriteName(), nullptr);
    PrizeRowSetText(multiplier, fmt::format("{}x", amount));
    Object().SetName(fmt::format("{} {}", amount, title));
}

void UIGameEventLeaderboardsPrizeDisplay::SetGift(const JsonNode& json) {
    const AllianceGiftItem* gift = PrizeRowGift(tj::Int(tj::Member(json, "giftType"), "prize gift type"));
    if (gift == nullptr) return;
    // The lower bound is applied before the gold gift's text is filled in, so that text names at
    // least 1 as well.
    std::int32_t count = std::max(tj::Int(tj::Member(json, "amount"), "prize amount"), 1);
    PrizeRowLook look = PrizeRowGiftLook(*gift);
    // With an amount of 500, the formatted 500 goes into the name, and both the multiplier and the
    // object's name then use 1.
    if (gift->Type == 100) {
        // The gold gift names its amount and counts once.
        PrizeRowReplaceAll(look.name, "{AMOUNT}", Utils::FormatNumber(count));
        count = 1;
    }
    PrizeRowSetText(prizeName, look.name);
    PrizeRowSetSprite(icon, look.icon, nullptr);
    PrizeRowSetText(multiplier, fmt::format("{}x", count));
    Object().SetName(fmt::format("{} {}", count, look.name));
}

// Each widget reference of the row needs its line here. One left out would keep pointing into the
// template, and filling a copy would then change the template's widget.
void UIGameEventLeaderboardsPrizeDisplay::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                                   const SceneObject& copyRoot) {
    RetargetToCopy(prizeName, originalRoot, copyRoot);
    RetargetToCopy(multiplier, originalRoot, copyRoot);
    RetargetToCopy(icon, originalRoot, copyRoot);
    RetargetToCopy(border, originalRoot, copyRoot);
}

UIGameEventLeaderboardsPrizeDisplay* UIGameEventLeaderboardsPrizeDisplay::Build(SceneObject& parent) {
    SceneObject* object = SceneObject::Create("Leaderboard Prize", &parent);
    // The template itself stays hidden; UIGameEventRewardDisplay::Set activates the copies it
    // makes.
    object->SetActive(false);
    object->AddComponent<Widget>()->SetDimensions(600, 80);
    auto* row = object->AddComponent<UIGameEventLeaderboardsPrizeDisplay>();
    row->icon = Weak<WidgetSprite>(PrizeRowSprite(*object, "Icon", 64, 64, {-250, 0}));
    row->prizeName = Weak<WidgetLabel>(PrizeRowLabel(*object, "Name", 360, 40, {-10, 0}, 24));
    row->multiplier = Weak<WidgetLabel>(PrizeRowLabel(*object, "Multiplier", 100, 40, {240, 0}, 24));
    row->border = Weak<WidgetSprite>(PrizeRowSprite(*object, "Border", 600, 2, {0, -39}));
    return row;
}

// ---- UIGameEventRewardDisplay

void UIGameEventRewardDisplay::Set(const std::string& titleText, const JsonArray& array,
                                   const SceneObject& rowPrefab, PrizeType prizeType) {
    // The title is written even if the grid is gone; only the rows depend on the grid.
    PrizeRowSetText(title, titleText);
    UIGridHeight* rows = grid.Get();
    if (rows == nullptr) return;
    SceneObject* gridParent = rows->Object().Parent();
    UIGameEventLeaderboardsPrizeDisplay* last = nullptr;
    for (const JsonNode& element : array) {
        SceneObject* object = InstantiateWithReferences(rowPrefab, &rows->Object());
        object->SetActive(true);
        auto* row = object->GetComponent<UIGameEventLeaderboardsPrizeDisplay>();
        if (row == nullptr) continue;
        // One prize type holds for the whole array, so items and gifts cannot be mixed in one
        // call.
        if (prizeType == PrizeType::Item)
            row->SetItem(element);
        else
            row->SetGift(element);
        if (Widget* widget = object->GetComponent<Widget>(); widget != nullptr && gridParent != nullptr) {
            // The left edge sits 20 inside the parent's left side and the right edge 20 inside its
            // right: a parent 640 wide gives a row of 600. The targets are set before the anchors
            // are reset and updated, so that both steps work with the new parent.
            widget->leftAnchor.target = Weak<SceneObject>(gridParent);
            widget->leftAnchor.Set(0, 20);
            widget->rightAnchor.target = Weak<SceneObject>(gridParent);
            widget->rightAnchor.Set(1, -20);
            widget->ResetAnchors();
            widget->UpdateAnchors();
        }
        last = row;
    }
    // The border serves as a line between rows, so the last one drops it. An empty array leaves no
    // last row and nothing to hide.
    if (last != nullptr) {
        if (WidgetSprite* lastBorder = last->border.Get()) lastBorder->Object().SetActive(false);
    }
    // Placing the rows once, after all copies are in the grid and active, covers them in a single
    // pass.
    rows->Reposition();
}

// Follows the order of the grid's child list and leaves out children without the row component;
// without a grid the result is empty. The pointers are not owned and hold only while the rows
// exist.
std::vector<UIGameEventLeaderboardsPrizeDisplay*> UIGameEventRewardDisplay::Rows() const {
    std::vector<UIGameEventLeaderboardsPrizeDisplay*> rows;
    if (UIGridHeight* shown = grid.Get())
        for (SceneObject* child : shown->GetChildList())
            if (auto* row = child->GetComponent<UIGameEventLeaderboardsPrizeDisplay>()) rows.push_back(row);
    return rows;
}

UIGameEventRewardDisplay* UIGameEventRewardDisplay::Build(SceneObject& parent) {
    SceneObject* object = SceneObject::Create("Reward Display", &parent);
    object->AddComponent<Widget>()->SetDimensions(640, 400);
    auto* display = object->AddComponent<UIGameEventRewardDisplay>();
    display->title = Weak<WidgetLabel>(PrizeRowLabel(*object, "Title", 600, 44, {0, 170}, 28));
    SceneObject* rows = SceneObject::Create("Grid", object);
    WidgetTransform::Of(*rows).localPosition = {0, 120, 0};
    rows->AddComponent<Widget>()->SetDimensions(640, 0);
    auto* grid = rows->AddComponent<UIGridHeight>();
    grid->arrangement = WidgetGrid::Arrangement::Vertical;
    // Equals the height of the leaderboard row template, so neighbouring rows touch without
    // overlapping: three rows take 240. Change both together.
    grid->cellHeight = 80;
    display->grid = Weak<UIGridHeight>(grid);
    return display;
}

// ---- UIPrizesHeader

void UIPrizesHeader::Set(const std::vector<std::string>& prizes, const std::string& label) {
    PrizeRowSetText(rankLabel, label);
    // All displays are hidden first and shown again one by one, so those without a prize or with
    // an unreadable id do not keep an earlier item.
    for (const Weak<Component>& display : items)
        if (Component* shown = display.Get()) shown->Object().SetActive(false);
    // The shorter list sets the limit: five prizes on three displays show the first three.
    for (std::size_t i = 0; i < prizes.size() && i < items.size(); ++i) {
        Component* display = items[i].Get();
        if (display == nullptr) continue;
        std::string id = prizes[i];
        // Strips quotes at both ends: for "1001" in quotes the first other character is at 1 and
        // the last at 4, which leaves the four digits. A text of nothing but quotes becomes empty
        // and fails the conversion below.
        const std::size_t first = id.find_first_not_of('"');
        id = first == std::string::npos ? std::string()
                                        : id.substr(first, id.find_last_not_of('"') - first + 1);
        std::int32_t number = 0;
        try {
            // Throws for a text that does not start with a number and for one too large for an
            // int. Either is logged in its unstripped form, and its display stays hidden while
            // later prizes keep their own places.
            number = std::stoi(id);
        } catch (const std::exception&) {
            log::Error("Item does not exist. [{}]", prizes[i]);
            continue;
        }
        display->Object().SetActive(true);
        Ports::Get<MiniItemDisplayPort>().ShowItem(
            *display, Ports::Get<ItemCataloguePort>().GetItemConfig(number), true);
    }
}

UIPrizesHeader* UIPrizesHeader::Build(SceneObject& parent, int displays) {
    SceneObject* object = SceneObject::Create("Prizes Header", &parent);
    object->AddComponent<Widget>()->SetDimensions(640, 100);
    auto* header = object->AddComponent<UIPrizesHeader>();
    header->rankLabel = Weak<WidgetLabel>(PrizeRowLabel(*object, "Rank", 200, 44, {-210, 0}, 28));
    MiniItemDisplayPort& miniDisplays = Ports::Get<MiniItemDisplayPort>();
    for (int i = 0; i < displays; ++i) {
        Component* display = miniDisplays.BuildMiniItemDisplay(*object, fmt::format("Prize {}", i));
        if (display == nullptr) continue;
        // Displays stand 90 apart from -40 on: -40, 50, 140, 230. The place follows the index, so
        // a display that could not be built leaves a gap, although the list of items closes up.
        WidgetTransform::Of(display->Object()).localPosition = {-40.0f + 90.0f * static_cast<float>(i), 0, 0};
        header->items.emplace_back(display);
    }
    return header;
}

}  // namespace bluegray
