/*
 * Runs one chest of the VIP window and builds the tooltip that lists its contents. SetVipChests is
 * the central refresh: it reads the level on display, the player's level and the store packs, then
 * sets the button, price, badge and countdown for the chest's type. Taps go through
 * OnCollectChests, which either asks the server for the daily chest or hands the level's pack to
 * the store. The refresh, the one-second tick and the server's reply share _todayCollectDay,
 * collecting_ and repeat_. Awake has to come before the first refresh, because the day it stores
 * decides whether the daily chest can be collected.
 */
#include "store/vip/ui_vip_level_chest.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "store/vip/vip_requests.hpp"
#include "store/vip/vip_rules.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/widgets/tooltip_items_layout.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

// Fills the level into a term. After each replacement the search resumes at the same position,
// which ends because digits cannot form the mark again. With level 7, "VIP {VIP_LEVEL}" becomes
// "VIP 7"; a term without the mark comes back unchanged.
std::string WithLevel(const std::string& term, std::uint32_t level) {
    std::string text = texts::Term(term);
    const std::string mark = "{VIP_LEVEL}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), std::to_string(level));
    return text;
}

std::int32_t PlayerLevel() {
    const auto& state = Game::Instance().VipState;
    return state ? state->Level : 0;
}

// The chests' tooltip: its width, the title's and the description's bands, the item cells' pitch.
constexpr float kTipWidth = TooltipItemsLayout::kWidth;
constexpr float kTipTitle = 56;
constexpr float kTipBody = 64;
constexpr float kTipCell = TooltipItemsLayout::kCell;
constexpr float kTipMargin = TooltipItemsLayout::kMargin;
constexpr float kTipCellScale = TooltipItemsLayout::kCellScale;
constexpr float kTipPitch = TooltipItemsLayout::kPitch;

}  // namespace

// The parts are stacked downwards from the top edge: the title band takes 56 units, the
// description band the next 64, and the items start at 120.
SceneObject* BuildVipChestTooltipStyle(SceneObject& parent) {
    using namespace views;
    SceneObject* style =
        MakeRect("Chest Tooltip", &parent, {kTipWidth, kTipTitle + kTipBody + kTipCell + kTipMargin});
    style->SetActive(false);
    // The card takes the touches on it, so that a control it lies over (the level buttons above the
    // chests) is not pressed through it.
    auto* card = style->AddComponent<Image>();
    card->color = Color{0.1f, 0.1f, 0.13f, 0.95f};
    // The chest's name and what the chest is: terms of the game, shown as they stand.
    Text* title = Label("Title", style, {kTipWidth - kTipMargin, 44}, {}, 28, Color::White());
    title->richText = false;
    AnchorToTop(title->Object(), -kTipTitle / 2);
    // The name between the percent signs matches the key that SetTooltip passes to SetText; change
    // one and the other has to follow.
    title->Object().AddComponent<TooltipTextField>()->templateText = "%TitleText%";
    Text* body = Label("Description", style, {kTipWidth - kTipMargin, kTipBody - 4}, {}, 22,
                       Color{0.85f, 0.85f, 0.85f, 1});
    body->richText = false;
    body->alignment = Text::Alignment::Center;
    body->enableAutoSizing = true;
    body->fontSizeMin = 16;
    body->fontSizeMax = 22;
    AnchorToTop(body->Object(), -kTipTitle - kTipBody / 2);
    body->Object().AddComponent<TooltipTextField>()->templateText = "%BodyText%";
    // The width is divided by the scale applied just below, so the scaled row still spans the
    // whole tooltip; a scale of 0.5 would need twice the width here.
    SceneObject* items = MakeRect("Items", style, {kTipWidth / kTipCellScale, kTipPitch});
    items->GetComponent<RectTransform>()->localScale = {kTipCellScale, kTipCellScale, 1};
    items->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    AnchorToTop(*items, -kTipTitle - kTipBody);
    auto* layout = items->AddComponent<TooltipItemsLayout>();
    layout->header = kTipTitle + kTipBody;
    layout->minRows = 1;
    auto* list = style->AddComponent<TooltipTriggerItemsListingHelper>();
    list->TooltipType = TooltipTriggerItemsListingHelper::TooltipTypes::Vip;
    list->_content = Weak<SceneObject>(items);
    list->_title = Weak<Text>(title);
    list->_description = Weak<Text>(body);
    return style;
}

void UIVipLevelChest::Awake() {
    _todayCollectDay = vip::Today();
}

void UIVipLevelChest::Start() {
    const Weak<UIVipLevelChest> self(this);
    if (Button* button = _collectButton.Get())
        button->onClick.AddListener([self] {
            if (UIVipLevelChest* chest = self.Get()) chest->OnCollectChests();
        });
    if (Button* art = _tooltipChestButton.Get())
        art->onClick.AddListener([self] {
            if (UIVipLevelChest* chest = self.Get()) chest->ShowTooltip(true);
        });
}

// The countdown does not resume by itself when the object is enabled again; the next SetVipChests
// starts it if it is needed.
void UIVipLevelChest::OnDisable() {
    repeat_.Dispose();
}

std::uint32_t UIVipLevelChest::ShownLevel() const {
    return shownLevel ? shownLevel() : static_cast<std::uint32_t>(PlayerLevel());
}

// Needs a loaded VIP state, a stored day that vip::CanCollect accepts against the last collection,
// and the window showing exactly the player's level. Browsing to another level therefore makes
// this false even when the daily chest is waiting.
bool UIVipLevelChest::CanCollectPoints() const {
    const auto& state = Game::Instance().VipState;
    return state != nullptr && vip::CanCollect(_todayCollectDay, state->LastChestCollectDay) &&
           static_cast<std::int64_t>(ShownLevel()) == state->Level;
}

bool UIVipLevelChest::NotNextLevels() const {
    return PlayerLevel() >= static_cast<std::int64_t>(ShownLevel());
}

bool UIVipLevelChest::HasNotification() const {
    return CanCollectPoints() || !vip::LevelPackSeen(PlayerLevel());
}

std::string UIVipLevelChest::GetChestName(ChestType type) const {
    switch (type) {
        case ChestType::Daily:
            return WithLevel("VipFreeChest", ShownLevel());
        case ChestType::Vip:
            return WithLevel("VipIAPChest", ShownLevel());
    }
    return {};
}

void UIVipLevelChest::SetArrow(bool on) {
    views::Show(_arrow, on);
}

void UIVipLevelChest::SetVipChests() {
    const std::uint32_t shown = ShownLevel();
    const std::int64_t player = PlayerLevel();
    if (const VipLevel* level = vip::FindLevel(Game::VIPLevels, shown)) _selectedVipLevel = *level;
    views::SetText(_title, GetChestName(_chestType));
    views::SetText(_label, WithLevel("VipXOnly", shown));
    // With the player at level 4 and level 3 on display, the VIP chest shows its button, but the
    // daily chest shows the label instead, since it needs the two levels to be equal.
    if (_chestType == ChestType::Vip) {
        views::Show(_label, player < static_cast<std::int64_t>(shown));
        views::Show(_collectButton, player >= static_cast<std::int64_t>(shown));
        // Cleared first, so that a level without a matching pack cannot leave the previous level's
        // product behind for OnBuyClick.
        _product.reset();
        const std::string packId = std::to_string(_selectedVipLevel.Details().StorePackId);
        for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
            // The store's id is text, so the pack number is compared as text: 42 matches only
            // "42". The first match wins and empty entries are skipped.
            if (pack && pack->ProductBackEndId == packId) {
                _product = pack;
                break;
            }
        }
        views::SetText(_priceLabel, _product ? _product->price : texts::Term("NewShopSoldOut"));
        views::SetInteractable(_collectButton, _product != nullptr);
        views::Show(_notification, false);
    } else {
        views::Show(_label, player != static_cast<std::int64_t>(shown));
        views::Show(_collectButton, player == static_cast<std::int64_t>(shown));
        const bool collectable = CanCollectPoints();
        views::Show(_notification, collectable);
        views::SetInteractable(_collectButton, collectable && !collecting_);
        // The old timer goes before either branch is taken; otherwise a late tick could write a
        // countdown over the "Free" label.
        repeat_.Dispose();
        if (collectable) {
            views::SetText(_priceLabel, texts::Term("Free"));
        } else {
            UpdateCollectButton();
            const Weak<UIVipLevelChest> self(this);
            TimerOptions options;
            options.owner = &Object();
            options.stopOnDisable = true;
            repeat_ = Interval(
                1.0,
                [self](std::int64_t) {
                    if (UIVipLevelChest* chest = self.Get()) chest->UpdateCollectButton();
                },
                options);
        }
    }
    GameManagerEvents::UpdateVIPInterface.Invoke();
    // Rebuilds the tooltip for the level now on display without opening it. For a VIP chest at a
    // reached level, this call alone already marks the pack as seen.
    ShowTooltip(false);
}

void UIVipLevelChest::ShowTooltip(bool showTooltip) {
    if (Button* art = _tooltipChestButton.Get())
        SetTooltip(art->Object(), GetChestName(_chestType),
                   texts::Term(_chestType == ChestType::Vip ? "VipIAPChestTooltip" : "VipFreeChestTooltip"),
                   showTooltip);
    // The VIP chest of a level the player has reached counts as seen once shown.
    if (_chestType == ChestType::Vip && PlayerLevel() >= static_cast<std::int64_t>(ShownLevel())) {
        vip::MarkLevelPackSeen(static_cast<std::int32_t>(ShownLevel()));
        GameManagerEvents::UpdateVIPInterface.Invoke();
        views::Show(_notification, false);
    }
}

void UIVipLevelChest::SetTooltip(SceneObject& go, const std::string& title, const std::string& description,
                                 bool showTooltip) {
    // The chest's contents at the level on display; a gold line shows its gold.
    JsonArray items;
    const auto& lines = _chestType == ChestType::Vip ? _selectedVipLevel.Details().VipChestItems
                                                     : _selectedVipLevel.Details().DailyChestItems;
    // A line with quantity 0 falls back to its amount: quantity 0 and amount 500 lists 500, while
    // quantity 3 and amount 500 lists 3.
    for (const ItemModel& line : lines)
        items.push_back(
            JsonObject{{"id", line.Id}, {"amount", line.Quantity != 0 ? line.Quantity : line.Amount}});
    TooltipTrigger& trigger = SetRewardsTooltip(
        go, _tooltipStyle, TooltipTriggerItemsListingHelper::TooltipTypes::Vip, items, title);
    trigger.SetText("TitleText", title);
    trigger.SetText("BodyText", description);
    TooltipOptions& options = trigger.options;
    options.blocking = false;
    options.position = TooltipPosition::Above;
    options.alignment = TooltipAlignment::Middle;
    options.maxTextWidth = 300;
    options.staysOpen = true;
    options.openedByCode = true;
    if (showTooltip) trigger.ShowTooltip();
}

// Counts down on server time to one day after the stored day. With 90 minutes left it passes 5400
// seconds to the formatter. At the exact boundary it still shows zero, because only a later time
// starts the new day.
void UIVipLevelChest::UpdateCollectButton() {
    const Clock::TimePoint now = Clock::ServerNow();
    const Clock::TimePoint next = _todayCollectDay + std::chrono::days(1);
    if (now > next) {
        // The day moves on before SetVipChests runs, since that may call back into this method;
        // with the old day still stored, the two would call each other without end.
        _todayCollectDay = vip::Today();
        repeat_.Dispose();
        SetVipChests();
        return;
    }
    views::SetText(_priceLabel, Utils::FormatTime(std::chrono::duration<double>(next - now).count()));
}

void UIVipLevelChest::OnCollectChests() {
    if (_chestType == ChestType::Daily) {
        CollectDaily();
        return;
    }
    // The arrow and onBought follow as soon as the purchase is handed over, without waiting for
    // its outcome.
    OnBuyClick();
    SetArrow(false);
    if (onBought) onBought();
}

void UIVipLevelChest::OnBuyClick() {
    // The button stays disabled until a later SetVipChests enables it, which holds off a second
    // tap in the meantime.
    views::SetInteractable(_collectButton, false);
    if (_product) Ports::Get<StorePort>().BuyPackage(*_product);
}

void UIVipLevelChest::CollectDaily() {
    if (collecting_) return;
    collecting_ = true;
    views::SetInteractable(_collectButton, false);
    // The reply may arrive after the chest is gone, so the callback holds a weak reference and
    // stops when it no longer resolves.
    const Weak<UIVipLevelChest> self(this);
    vip::CollectVipChest([self](Response response) {
        UIVipLevelChest* chest = self.Get();
        if (chest == nullptr) return;
        // Cleared before the refresh below, because SetVipChests keeps the daily button disabled
        // while the flag is set.
        chest->collecting_ = false;
        if (response.Code() != Response::OK) {
            vip::ShowRefusal(response);
            chest->SetVipChests();
            return;
        }
        // A success does not redraw the chest here, so the button stays disabled until the next
        // SetVipChests. A reply without a loot list ends without a message.
        const JsonNode* loot = tj::Member(response.Message(), "loot");
        if (loot == nullptr || !loot->is_array()) return;
        // One line per icon: a later entry of the same icon replaces the earlier one.
        std::map<std::string, std::string> rewards;
        for (const JsonNode& entry : loot->get_array()) {
            const std::shared_ptr<Item> item =
                Ports::Get<ItemCataloguePort>().GetItem(tj::Text(tj::Member(entry, "id")));
            if (!item) continue;
            std::string text = tj::Text(tj::Member(entry, "amount"));
            // An amount of 5 for an item with quantity 3 reads "5x3"; with quantity 0 it stays
            // "5".
            if (item->Quantity() != 0)
                text += "x" + Utils::FormatNumber(static_cast<std::uint64_t>(item->Quantity()));
            rewards.insert_or_assign(item->GetIconSpriteName(), text);
        }
        if (UINotification* toasts = UINotification::Instance(); toasts != nullptr && !rewards.empty())
            toasts->ShowWithRewards(texts::Term("Rewards"), rewards, "_empty");
    });
}

}  // namespace bluegray
