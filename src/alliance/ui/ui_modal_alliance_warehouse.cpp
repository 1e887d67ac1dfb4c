/*
 * Shows what the alliance storage holds against its capacities. ReadAllianceWarehouse turns the
 * string-keyed amounts in the game state into a struct, and SetData formats that struct into the
 * row labels each time the page is enabled. Build creates the hidden page and stores the button
 * and label handles that Awake, SetData and ShowTooltip resolve later. The close button only
 * deactivates the page, and OnDisable then tells the owner through onClosed.
 */
#include "alliance/ui/ui_modal_alliance_warehouse.hpp"

#include <charconv>
#include <string>

#include <fmt/core.h>

#include "foundation/format/number_format.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The amount is not clamped to the capacity, so a store above its limit shows the larger number on
// the left. The 32-bit amount is widened because the formatter works on 64-bit values.
std::string WarehouseLine(std::uint32_t amount, std::int64_t capacity) {
    return Utils::FormatNumberKilo(static_cast<std::int64_t>(amount)) + "/" +
           Utils::FormatNumberKilo(capacity);
}

// One resource row: its icon, its name and the stored amount against the capacity.
Text* WarehouseRow(const char* name, std::int32_t resource, SceneObject* parent, float y) {
    // Resource 0 selects the points row, which has its own icon and name. A positive value indexes
    // the table of resource names directly, so it must be a valid resource type. The returned
    // label is the amount on the right, which SetData fills later.
    SceneObject* row = views::MakeRect(name, parent, {860, 110}, {0, y});
    auto* plate = row->AddComponent<Image>();
    plate->spriteName = "requirement_row";
    plate->raycastTarget = false;
    constexpr Color kInk{0.07f, 0.07f, 0.07f, 1};
    const std::string sprite =
        resource > 0 ? fmt::format("{}_l", ResourcesTypes::stringId[static_cast<std::size_t>(resource)])
                     : std::string("alliance_loyalty_points");
    views::Picture("Icon", row, {90, 90}, {-370, 0}, sprite);
    Text* label = views::Label("Name", row, {400, 100}, {-90, 0}, 30, kInk);
    label->alignment = Text::Alignment::Left;
    label->text = resource > 0 ? ResourcesTypes::GetLocalizedResourceName(resource)
                               : texts::Term("AllianceLoyaltyPoints");
    Text* value = views::Label("Amount", row, {300, 100}, {270, 0}, 30, kInk);
    value->alignment = Text::Alignment::Right;
    return value;
}

}  // namespace

AllianceWarehouseAmounts ReadAllianceWarehouse() {
    // The fields start at zero, so a resource absent from the storage shows as 0.
    AllianceWarehouseAmounts amounts;
    for (const auto& [key, amount] : Game::Instance().AllianceResearchCurrentResources) {
        std::int64_t type = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
        // The whole key must be consumed to count as a number: "3" is type 3, while "3a" stops at
        // the letter and is taken as points. An empty key, or digits too large for 64 bits, gives
        // an error and ends up there too.
        if (error != std::errc() || end != key.data() + key.size()) {
            amounts.Points = amount;
            continue;
        }
        switch (type) {
            case ResourcesTypes::STONE:
                amounts.Stone = amount;
                break;
            case ResourcesTypes::WOOD:
                amounts.Wood = amount;
                break;
            case ResourcesTypes::IRON:
                amounts.Iron = amount;
                break;
            case ResourcesTypes::FOOD:
                amounts.Food = amount;
                break;
            case ResourcesTypes::SILVER:
                amounts.Silver = amount;
                break;
            default:
                break;
        }
    }
    return amounts;
}

void UIModalAllianceWarehouse::Awake() {
    // The listeners hold a weak handle and resolve it on each click, so a click that comes after
    // the page is gone does nothing.
    Weak<UIModalAllianceWarehouse> self(this);
    if (Button* info = _button.Get())
        info->onClick.AddListener([self] {
            if (UIModalAllianceWarehouse* page = self.Get()) page->ShowTooltip(true);
        });
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIModalAllianceWarehouse* page = self.Get()) page->Object().SetActive(false);
        });
}

void UIModalAllianceWarehouse::OnEnable() {
    SetData();
}

void UIModalAllianceWarehouse::OnDisable() {
    // The callback is optional, and calling an empty std::function would throw.
    if (onClosed) onClosed();
}

void UIModalAllianceWarehouse::SetData() {
    const AllianceWarehouseAmounts amounts = ReadAllianceWarehouse();
    // Passing false does not hide a tooltip; it prepares the trigger's options and texts without
    // opening it.
    ShowTooltip(false);
    const auto& settings = Game::Instance().AllianceResearchSettings;
    // Without settings, or without their capacity entry, default capacities stand in and the
    // amounts are still shown.
    const AllianceResearchSettings::DefaultStorageCapacity capacity =
        settings && settings->AllianceDefaultStorageCapacity
            ? *settings->AllianceDefaultStorageCapacity
            : AllianceResearchSettings::DefaultStorageCapacity{};
    views::SetText(_allianceFoodLabel, WarehouseLine(amounts.Food, capacity.Food));
    views::SetText(_allianceWoodLabel, WarehouseLine(amounts.Wood, capacity.Wood));
    views::SetText(_allianceStoneLabel, WarehouseLine(amounts.Stone, capacity.Stone));
    views::SetText(_allianceIronLabel, WarehouseLine(amounts.Iron, capacity.Iron));
    views::SetText(_allianceSilverLabel, WarehouseLine(amounts.Silver, capacity.Silver));
    // Points have no capacity, so the amount stands alone.
    views::SetText(_allianceLoyaltyPointsLabel,
                   Utils::FormatNumberKilo(static_cast<std::int64_t>(amounts.Points)));
}

// Rewrites the options and texts on each call, so a click on the button picks up the current
// percentage. Opening comes last, once everything the tooltip displays is in place.
void UIModalAllianceWarehouse::ShowTooltip(bool showTooltip) {
    Button* info = _button.Get();
    if (info == nullptr) return;
    SceneObject& object = info->Object();
    TooltipTrigger* trigger = &TooltipTriggerOn(object);
    const auto& settings = Game::Instance().AllianceResearchSettings;
    std::string body = texts::Term("AllianceWarehouseTooltipDescription");
    // The 8 is the length of "{AMOUNT}". A translation without the placeholder stays as it is. The
    // percentage is printed unscaled, so 12.5 becomes "12.5%", and missing settings count as zero.
    if (const auto at = body.find("{AMOUNT}"); at != std::string::npos)
        body.replace(at, 8, fmt::format("{}%", settings ? settings->StoragePercent : 0.0f));
    // Beneath the button, narrow, staying open over the page without blocking it.
    trigger->options.styleName = "CleanSimpleTitle";
    trigger->options.blocking = false;
    trigger->options.position = TooltipPosition::Below;
    trigger->options.alignment = TooltipAlignment::Middle;
    trigger->options.maxTextWidth = 300;
    trigger->options.staysOpen = true;
    trigger->options.openedByCode = true;
    trigger->SetText("TitleText", texts::Term("AllianceWarehouseTooltipTitle"));
    trigger->SetText("BodyText", body);
    if (showTooltip) trigger->ShowTooltip();
}

UIModalAllianceWarehouse* UIModalAllianceWarehouse::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Warehouse", &parent);
    root->AddComponent<Image>()->spriteName = "window_background";
    // The root goes inactive before the page component is added, so the handles below are stored
    // while the page is still hidden.
    root->SetActive(false);
    auto* page = root->AddComponent<UIModalAllianceWarehouse>();
    page->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    Localize(Label("Title", root, {700, 80}, {0, 880}, 44), "AllianceWarehouse");
    page->_button = Weak<Button>(MakeButton("Info", root, {80, 80}, {-460, 880}, "i", 30));
    page->_allianceFoodLabel = Weak<Text>(WarehouseRow("Food", ResourcesTypes::FOOD, root, 600));
    page->_allianceWoodLabel = Weak<Text>(WarehouseRow("Wood", ResourcesTypes::WOOD, root, 470));
    page->_allianceStoneLabel = Weak<Text>(WarehouseRow("Stone", ResourcesTypes::STONE, root, 340));
    page->_allianceIronLabel = Weak<Text>(WarehouseRow("Iron", ResourcesTypes::IRON, root, 210));
    page->_allianceSilverLabel = Weak<Text>(WarehouseRow("Silver", ResourcesTypes::SILVER, root, 80));
    // The 0 asks WarehouseRow for the points variant. The rows step down by 130, from 600 to -50,
    // and at 110 high they leave a gap of 20.
    page->_allianceLoyaltyPointsLabel = Weak<Text>(WarehouseRow("Points", 0, root, -50));
    return page;
}

}  // namespace bluegray
