/*
 * Fills one reusable row of labels, icons, a mark and buttons for many kinds of listing; a layout
 * method writes the parts it needs and hides others. Upgrade requirement rows also keep a pointer
 * to the caller's row data, and may run a ticker that compares the stock or counts down each
 * second, writes the status back and redraws the mark when it changes. Expertise rows use the same
 * data pointer but are refreshed by calls instead of a ticker. A hidden part stays hidden until
 * some method shows it again, so moving a row between layouts can carry over what the earlier one
 * hid.
 */
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/resource_loader.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/config_tables.hpp"
#include "model/config/project_specific.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// Six hex digits without the leading #: Coloured adds it for the rich text tag, while Hex reads
// the bare digits.
constexpr const char* kOnDark = "FEF5CF";
constexpr const char* kShort = "CC0000";
constexpr const char* kEnough = "121212";
constexpr const char* kDonatedPoints = "3f9117";
// The interface sprite atlas, for icons named without an atlas of the older widget kit.
constexpr const char* kInterfaceAtlas = "Main UI";
constexpr const char* kCityBuildingsAtlas = "CityMap Buildings";
// The bonus id whose value BonusValueText writes in seconds; other ids get a percent sign.
constexpr std::int32_t kFasterRallyPreparation = 60;

// Splits RRGGBB into three bytes and scales each to 0..1, with alpha fixed at 1. "CC0000" gives
// red 204 / 255 = 0.8 and no green or blue. A string that does not parse leaves the value 0, which
// is black.
Color Hex(const char* hex) {
    unsigned value = 0;
    std::sscanf(hex, "%6x", &value);
    return Color{static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f,
                 1.0f};
}

// The text goes in unchanged, so tags inside it stay live. Text written by players or the server
// has to be escaped before it gets here.
std::string Coloured(const char* hex, const std::string& text) {
    return std::string("<color=#") + hex + ">" + text + "</color>";
}

template <typename T>
void Show(const Weak<T>& part, bool shown) {
    // A reference that yields no part is skipped, so a layout can name parts that a given row
    // prefab does not have.
    if (T* p = part.Get()) p->Object().SetActive(shown);
}

void Show(const Weak<SceneObject>& part, bool shown) {
    if (SceneObject* p = part.Get()) p->SetActive(shown);
}

void SetText(const Weak<Text>& part, const std::string& text) {
    if (Text* t = part.Get()) t->text = text;
}

// The invariant culture's general format of a small number ("0.5", "0.25").
std::string General(float value) {
    // Seven significant digits without trailing zeros: 2 gives "2" and 12.5 gives "12.5". Even the
    // longest result with sign and exponent, such as "-1.234567e+38", fits the buffer easily.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

void SetMark(Image& mark, bool status) {
    mark.spriteName = status ? "check_dropshadow" : "x_dropshadow";
    mark.atlasName = kInterfaceAtlas;
    mark.color = Hex(status ? "00C00D" : "C00021");
}

void SetIcon(Image& image, const std::string& sprite, const std::string& atlas) {
    image.spriteName = sprite;
    image.atlasName = atlas;
}

// A building picture of the city's building sprites: the atlas's own sprite once it has loaded,
// else the name in that atlas until it comes.
void SetBuildingIcon(Image& image, const std::string& sprite) {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources != nullptr && resources->CityMapBuildings.HasAtlas()) {
        if (const SpritePtr found = resources->CityMapBuildings.GetSprite(sprite)) {
            image.spriteName = sprite;
            image.atlasName = found->texture;
            return;
        }
    }
    // Also reached when the atlas has loaded but holds no sprite of that name.
    SetIcon(image, sprite, kCityBuildingsAtlas);
}

bool IsResearchAtlas(const WidgetAtlas* atlas) {
    if (atlas == nullptr) return false;
    const ResourcesHelper* resources = ResourcesHelper::Instance();
    // The test is by address: only the helper's own ResearchAtlas object counts, not another atlas
    // with the same name.
    return resources != nullptr && atlas == &resources->ResearchAtlas;
}

void AutoSize(const Weak<Text>& part) {
    if (Text* t = part.Get()) {
        t->enableAutoSizing = true;
        t->fontSizeMax = 28;
    }
}

// A missing alliance research or expertise, in red; the title comes from the server's tables.
std::string MissingResearchText(const AllianceResearch* research, const std::string& level) {
    // Escaping keeps markup in the title from breaking the colour tag around it. With no research
    // the title is empty, and the text begins with the space before the level term.
    const std::string title =
        research != nullptr ? Utils::EscapeRichText(research->GetResearchTitle()) : std::string();
    return Coloured(kShort, title + " " + texts::Term("AllianceResearchLevel") + " " + level);
}

}  // namespace

// The building picture starts hidden; SetForUpgradeRequirement shows it for building rows.
void UIComponentDynamicValuesRow::Awake() {
    Show(_iconBuilding, false);
}

// Copies only the references to the row's parts. The data pointer, the ticker, the pending tick,
// the cached status and the callback start fresh, so a cloned row does not tick against the
// original's data. A new part field must be added both here and in RetargetCopiedReferences.
UIComponentDynamicValuesRow::UIComponentDynamicValuesRow(const UIComponentDynamicValuesRow& other)
    : Component(other),
      ICopyRetargetable(other),
      _itemRank(other._itemRank),
      _itemName(other._itemName),
      _normalText(other._normalText),
      _arrowIcon(other._arrowIcon),
      _greenText(other._greenText),
      _icon(other._icon),
      _iconBuilding(other._iconBuilding),
      _separator(other._separator),
      _actionArea(other._actionArea),
      _statusIcon(other._statusIcon),
      _button(other._button),
      _buttonText(other._buttonText) {}

// The copy constructor takes the references over as they are, so until this runs they still name
// the original's parts, and a write through the clone would land in the template's labels.
void UIComponentDynamicValuesRow::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                           const SceneObject& copyRoot) {
    RetargetToCopy(_itemRank, originalRoot, copyRoot);
    RetargetToCopy(_itemName, originalRoot, copyRoot);
    RetargetToCopy(_normalText, originalRoot, copyRoot);
    RetargetToCopy(_arrowIcon, originalRoot, copyRoot);
    RetargetToCopy(_greenText, originalRoot, copyRoot);
    RetargetToCopy(_icon, originalRoot, copyRoot);
    RetargetToCopy(_iconBuilding, originalRoot, copyRoot);
    RetargetToCopy(_separator, originalRoot, copyRoot);
    RetargetToCopy(_actionArea, originalRoot, copyRoot);
    RetargetToCopy(_statusIcon, originalRoot, copyRoot);
    RetargetToCopy(_button, originalRoot, copyRoot);
    RetargetToCopy(_buttonText, originalRoot, copyRoot);
}

// Starts the tick that SetForUpgradeRequirement set aside because the row was not active yet. The
// exchange empties the field as it reads it, so a pending tick is started once.
void UIComponentDynamicValuesRow::OnEnable() {
    if (_pendingTick != nullptr)
        _timerObservable = StartRoutine(Ticker(std::exchange(_pendingTick, nullptr)));
}

void UIComponentDynamicValuesRow::OnDisable() {
    _timerObservable.Stop();
}

// The arrow and the plain value belong to the before-and-after layout; a single time needs only
// the green label.
void UIComponentDynamicValuesRow::SetForTime(const std::string& text, float value) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    SetText(_itemName, text);
    SetText(_greenText, Utils::FormatTime(value));
}

void UIComponentDynamicValuesRow::SetForBonus(const std::string& text, const std::string& iconSprite) {
    SetText(_itemName, text);
    if (Image* icon = _icon.Get()) {
        icon->Object().SetActive(!iconSprite.empty());
        // Only the sprite name changes; the image keeps the atlas it already had, so the name must
        // exist there.
        if (!iconSprite.empty()) icon->spriteName = iconSprite;
    }
}

void UIComponentDynamicValuesRow::SetForGreenText(const std::string& text, const std::string& value,
                                                  bool disableSeparator, bool onDarkBackground) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    Show(_icon, false);
    Show(_separator, !disableSeparator);
    // False does not restore a colour: a row that was once laid out for a dark background keeps
    // the light name.
    if (Text* name = _itemName.Get(); name != nullptr && onDarkBackground) name->color = Hex(kOnDark);
    SetText(_itemName, text);
    SetText(_greenText, value);
}

void UIComponentDynamicValuesRow::SetForDarkText(const std::string& text, const std::string& value) {
    Show(_arrowIcon, false);
    Show(_greenText, false);
    Show(_icon, false);
    SetText(_itemName, text);
    SetText(_normalText, value);
}

void UIComponentDynamicValuesRow::SetForCastleBonus(const std::string& text, const std::string& value,
                                                    Color valueColor) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    if (Text* green = _greenText.Get()) green->color = valueColor;
    if (Text* name = _itemName.Get()) {
        // The product's own name colour would paint over the one this layout picks.
        if (auto* productColour = name->Object().GetComponent<ProjectSpecificColor>())
            productColour->SetEnabled(false);
        name->color = Hex(kOnDark);
        name->enableAutoSizing = true;
        name->fontSizeMax = 28;
    }
    SetText(_itemName, text);
    // The caller passes the bare number; the percent sign is added here.
    SetText(_greenText, value + "%");
}

void UIComponentDynamicValuesRow::SetForMonsterReport(const std::string& key, const std::string& value,
                                                      bool isLast) {
    SetText(_itemName, key);
    SetText(_normalText, value);
    // The line separates a row from the one below it, so the last row goes without.
    Show(_separator, !isLast);
}

// TotalValue is the figure after the upgrade and UpgradeValue the step, so the figure before is
// their difference: 1500 with a step of 200 gives 1300. A time row shows UpgradeValue itself, cut
// to whole units, without subtracting. A zero total gives an empty text.
std::string UIComponentDynamicValuesRow::StatBefore(const UpgradeStatRowData& data) {
    if (data.TotalValue == 0) return {};
    const std::string suffix = data.ShowPercentage ? "%" : "";
    if (data.IsTime) return Utils::FormatTime(static_cast<float>(std::trunc(data.UpgradeValue))) + suffix;
    const auto u = static_cast<std::int64_t>(data.UpgradeValue);
    return (u == 0 ? std::string("0") : Utils::FormatNumber(static_cast<std::int64_t>(data.TotalValue) - u)) +
           suffix;
}

// With a total, that is the figure shown. Without one, the step stands alone: below 1 it keeps its
// decimals, because the integer cast would turn 0.5 into 0, while 12.7 is cut to 12. A step of 0
// or less gives an empty text.
std::string UIComponentDynamicValuesRow::StatAfter(const UpgradeStatRowData& data) {
    const std::string suffix = data.ShowPercentage ? "%" : "";
    if (data.TotalValue != 0) {
        return (data.IsTime ? Utils::FormatTime(static_cast<float>(data.TotalValue))
                            : Utils::FormatNumber(static_cast<std::uint64_t>(data.TotalValue))) +
               suffix;
    }
    if (data.UpgradeValue <= 0) return {};
    return (data.UpgradeValue < 1 ? General(data.UpgradeValue)
                                  : Utils::FormatNumber(static_cast<std::int64_t>(data.UpgradeValue))) +
           suffix;
}

void UIComponentDynamicValuesRow::SetForUpgradeStat(const UpgradeStatRowData& data) {
    SetText(_itemName, data.Text);
    // This branch writes both labels but does not show them or the arrow, so it relies on their
    // being visible already.
    if (data.TotalValue != 0) {
        SetText(_normalText, StatBefore(data));
        SetText(_greenText, StatAfter(data));
        return;
    }
    // Without a total there is no pair to compare, so only the gain remains, and a gain of 0 or
    // less leaves just the name.
    Show(_arrowIcon, false);
    Show(_normalText, false);
    if (data.UpgradeValue > 0) {
        SetText(_greenText, StatAfter(data));
    } else {
        Show(_greenText, false);
    }
}

void UIComponentDynamicValuesRow::SetForUpgradeRequirement(
    UIUpgradeRequirementsHelper::RequirementRowType type, UpgradeRequirementRowData& data) {
    using RowType = UIUpgradeRequirementsHelper::RequirementRowType;
    // The old ticker must stop before the data pointer moves, or it would go on running its own
    // kind of tick against the new row's data.
    _timerObservable.Stop();
    // The row keeps the address and not a copy: ticks read the data and write Status and
    // IgnoreStatus into it, so the caller must keep it alive and in place while the row uses it.
    _data = &data;
    // An empty text leaves the label as it was. On a ticking resource row this hardly matters,
    // since the first tick overwrites the label with the amounts.
    if (!data.Text.empty()) SetText(_itemName, data.Text);
    // A building row (the one kind given no atlas) shows its picture in the building icon, from the
    // city's building sprites; research icons come from the interface atlas, the others from their
    // own atlas. The kind decides rather than the missing atlas, so a row whose atlas is not there
    // (no resources yet) still shows its own icon.
    const bool researchIcon = IsResearchAtlas(data.Atlas);
    const bool buildingIcon = !researchIcon && data.Atlas == nullptr && type == RowType::Building;
    Show(_iconBuilding, buildingIcon);
    Show(_icon, !buildingIcon);
    if (buildingIcon) {
        if (Image* icon = _iconBuilding.Get()) SetBuildingIcon(*icon, data.IconName);
    } else if (Image* icon = _icon.Get()) {
        SetIcon(*icon, data.IconName,
                researchIcon            ? std::string(kInterfaceAtlas)
                : data.Atlas != nullptr ? data.Atlas->name
                                        : std::string());
    }
    // Needs the data pointer set above. It also fills the cached status, against which later ticks
    // decide whether to redraw the mark.
    SetStatusImage();
    Show(_normalText, false);
    Show(_greenText, false);
    Show(_arrowIcon, false);
    // On a ticking resource row this action does not last: the first tick replaces it with the
    // resource window or removes it. A countdown leaves it in place until it finishes.
    if (data.Callback) SetTapAction(data.Callback);
    // Cleared first, so that a row reused for a kind without a ticker does not start the previous
    // kind's tick when it is next enabled.
    _pendingTick = nullptr;
    if (type == RowType::TimerInProgress && data.ResourceRowData) {
        // For a timer row the resource value carries the seconds left, one tick for each. The
        // count runs on the row's own copy, so the data keeps its starting value.
        _timerValue = data.ResourceRowData->ResourceValue;
        _pendingTick = &UIComponentDynamicValuesRow::UpdateTimer;
    } else if (type == RowType::Resource && data.ResourceRowData) {
        _pendingTick = &UIComponentDynamicValuesRow::UpdateResourceValue;
    }
    // A row laid out while its window is still waking starts its ticker once it is enabled.
    if (_pendingTick != nullptr && IsActiveAndEnabled())
        _timerObservable = StartRoutine(Ticker(std::exchange(_pendingTick, nullptr)));
}

// Ticks before the first wait, so the row does not stand a second without its value. A tick ends
// the loop by clearing the flag, as UpdateTimer does when it finishes; the resource tick leaves it
// set and runs until the handle is stopped.
Routine UIComponentDynamicValuesRow::Ticker(void (UIComponentDynamicValuesRow::*tick)()) {
    // A finished countdown left this false; without the reset a reused row would tick only once.
    _ticking = true;
    while (true) {
        (this->*tick)();
        if (!_ticking) co_return;
        co_await WaitRealtime{1.0};
    }
}

void UIComponentDynamicValuesRow::SetTapAction(std::function<void()> action) {
    Button* area = _actionArea.Get();
    if (area == nullptr) return;
    // Clearing first keeps at most one action on the button. The resource tick comes through here
    // every second, and its listeners would otherwise pile up and open the window many times for
    // one tap. An empty action just leaves the button without one.
    area->onClick.RemoveAllListeners();
    if (action) area->onClick.AddListener(std::move(action));
}

void UIComponentDynamicValuesRow::SetStatusImage() {
    if (_data == nullptr) return;
    // Stored before the check for the image, so a row without a mark still records the status and
    // does not try to redraw on every tick.
    _cachedStatus = _data->Status;
    Image* mark = _statusIcon.Get();
    if (mark == nullptr) return;
    mark->Object().SetActive(true);
    // The mark follows the status whether or not the icon has its picture yet: a requirement whose
    // icon comes late still shows whether it is met.
    SetMark(*mark, _cachedStatus);
}

// Returns when nothing changed, so RequirementsChanged fires on a flip and not every second. The
// new status is stored before the call, so a listener that reads the data sees it. The mark is not
// redrawn here; the ticks do that by comparing with the cached status.
void UIComponentDynamicValuesRow::ChangeStatus(bool status) {
    if (_data == nullptr || _data->Status == status) return;
    _data->Status = status;
    if (RequirementsChanged) RequirementsChanged();
}

// Compares the player's stock with the amount required. With 320 of 500, the 320 turns red, 180 is
// remembered as missing, a tap opens the resource window and the status becomes false. At 500 or
// more the tap action goes and the status becomes true. A resource the game does not find counts
// as 0.
void UIComponentDynamicValuesRow::UpdateResourceValue() {
    if (_data == nullptr || !_data->ResourceRowData) return;
    const auto resource = Game::Instance().getResource(_data->ResourceRowData->ResourceId);
    const std::int64_t have = resource ? static_cast<std::int64_t>(resource->Amount()) : 0;
    const std::int64_t need = _data->ResourceRowData->ResourceValue;
    const char* colour = kEnough;
    if (have < need) {
        colour = kShort;
        _requiredResourceQuantity = static_cast<std::int32_t>(need - have);
        // The button holds this action, so it captures a weak reference and does nothing if the
        // row is gone by the time of the tap.
        Weak<UIComponentDynamicValuesRow> self(this);
        SetTapAction([self] {
            if (UIComponentDynamicValuesRow* row = self.Get()) row->OpenRequiredResourcesWindow();
        });
        ChangeStatus(false);
    } else {
        SetTapAction(nullptr);
        ChangeStatus(true);
    }
    SetText(_itemName, Coloured(colour, Utils::FormatNumber(have)) + " / " + Utils::FormatNumber(need));
    if (_cachedStatus != _data->Status) SetStatusImage();
}

// Shows the value and then lowers it: a start of 3 shows 3, 2 and 1, and the fourth tick writes
// the finished text. A start of 0 finishes on the first tick.
void UIComponentDynamicValuesRow::UpdateTimer() {
    if (_data == nullptr) return;
    if (_timerValue >= 1) {
        // Set on counting ticks only, so a timer that starts below 1 leaves the flag as the caller
        // gave it.
        _data->IgnoreStatus = true;
        SetText(_itemName,
                Coloured(kShort, _data->Text + " " + Utils::FormatTime(static_cast<float>(_timerValue))));
        --_timerValue;
        return;
    }
    SetTapAction(nullptr);
    std::string finished = texts::Term("EventFinishedState");
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII letters can be where char is signed. The change goes byte by byte, so it
    // suits single-byte letters.
    for (char& c : finished) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SetText(_itemName, Coloured(kEnough, _data->Text + " " + finished));
    ChangeStatus(true);
    if (_cachedStatus != _data->Status) SetStatusImage();
    _ticking = false;  // the countdown is over: the ticker ends after this tick
}

// Uses the shortfall that the last comparison stored. The clamp to 0 comes before the unsigned
// cast, which would turn -1 into 4294967295.
void UIComponentDynamicValuesRow::OpenRequiredResourcesWindow() {
    if (_data == nullptr || !_data->ResourceRowData) return;
    // The window opens on the resource with what is missing preselected.
    Ports::Get<ItemsPort>().OpenResourcesWindow(
        _data->ResourceRowData->ResourceId,
        static_cast<std::uint32_t>(std::max<std::int32_t>(0, _requiredResourceQuantity)));
}

// A value formatted as 30 reads "+30%", but for id 60 it reads "+30" followed by a space and the
// term for seconds.
std::string UIComponentDynamicValuesRow::BonusValueText(std::int32_t bonusId, float value) {
    const std::string suffix =
        bonusId == kFasterRallyPreparation ? " " + texts::Term("Seconds") : std::string("%");
    return "+" + Utils::FormatNumber(value) + suffix;
}

void UIComponentDynamicValuesRow::SetForBonus(std::int32_t bonusId, float bonusValue, bool onDarkBackground) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    Show(_icon, false);
    if (Text* name = _itemName.Get(); name != nullptr && onDarkBackground) name->color = Hex(kOnDark);
    SetText(_itemName, Ports::Get<ItemsPort>().BonusName(bonusId));
    SetText(_greenText, BonusValueText(bonusId, bonusValue));
}

void UIComponentDynamicValuesRow::SetAsScoutReportBuildingsListing(const std::string& buildingName,
                                                                   const std::string& buildingLevel,
                                                                   bool isLast) {
    Show(_arrowIcon, false);
    Show(_greenText, false);
    Show(_icon, false);
    Show(_statusIcon, false);
    SetText(_itemName, buildingName);
    SetText(_normalText, buildingLevel);
    Show(_separator, !isLast);
}

void UIComponentDynamicValuesRow::SetAsScoutReportReinforcingPlayersListing(const std::string& playerName,
                                                                            bool isLast) {
    Show(_arrowIcon, false);
    Show(_greenText, false);
    Show(_icon, false);
    Show(_statusIcon, false);
    Show(_normalText, false);
    // Players choose their names, so markup in one is escaped and shown as plain characters.
    SetText(_itemName, Utils::EscapeRichText(playerName));
    Show(_separator, !isLast);
}

void UIComponentDynamicValuesRow::SetForReportAllianceResearchDonation(
    const AllianceResearchDonationDetails& contributor, bool isLast) {
    Show(_arrowIcon, false);
    Show(_greenText, false);
    Show(_icon, false);
    Show(_statusIcon, false);
    if (Text* rank = _itemRank.Get()) {
        // No other layout touches the rank label, so it is switched on here in case the template
        // keeps it hidden.
        rank->Object().SetActive(true);
        rank->text = Utils::FormatNumber(static_cast<std::uint64_t>(contributor.Rank));
    }
    SetText(_itemName, Utils::EscapeRichText(contributor.Name));
    SetText(_normalText,
            texts::Term("Points") + ": " + Coloured(kDonatedPoints, Utils::FormatNumber(contributor.Points)));
    Show(_separator, !isLast);
}

void UIComponentDynamicValuesRow::SetForCommanderItemUpgrade(std::int32_t bonusId, float currentValue,
                                                             float upgradeValue, bool isMaxLevel) {
    // Shows the arrow and the plain label explicitly, so this layout also works on a row where
    // another one hid them.
    Show(_arrowIcon, true);
    Show(_normalText, true);
    SetText(_itemName, Ports::Get<ItemsPort>().BonusName(bonusId));
    // At the top level there is no step to compare, so the value before is blank and the green
    // label carries the figure.
    SetText(_normalText, isMaxLevel ? std::string() : BonusValueText(bonusId, currentValue));
    SetText(_greenText, BonusValueText(bonusId, upgradeValue));
}

void UIComponentDynamicValuesRow::SetForDarkTextAndIcon(const std::string& text, const std::string& value,
                                                        const std::string& icon,
                                                        const WidgetAtlas* iconAtlas) {
    const ResourcesHelper* resources = ResourcesHelper::Instance();
    // Without an atlas the icon is looked up among the game items.
    if (iconAtlas == nullptr && resources != nullptr) iconAtlas = &resources->GameItems;
    Show(_arrowIcon, false);
    Show(_greenText, false);
    if (Image* image = _icon.Get()) {
        image->Object().SetActive(true);
        const bool inAtlas = iconAtlas != nullptr &&
                             ResourcesHelper::CreateSpriteFromWidgetSpriteData(*iconAtlas, icon) != nullptr;
        // The atlas is named only if it really holds the sprite; otherwise the icon is taken from
        // the interface atlas under the same name.
        SetIcon(*image, icon, inAtlas ? iconAtlas->name : std::string(kInterfaceAtlas));
    }
    SetText(_itemName, text);
    SetText(_normalText, value);
}

void UIComponentDynamicValuesRow::SetForDarkTextAndAddressableIcon(const std::string& text,
                                                                   const std::string& value,
                                                                   const std::string& icon) {
    // The load can finish after the row is gone, so the callback holds a weak reference and looks
    // up both the row and its image again.
    Weak<UIComponentDynamicValuesRow> self(this);
    _iconLoad = AddressLoadHelper::LoadAsset<Sprite>(icon, {}, [self](std::shared_ptr<Sprite> sprite) {
        UIComponentDynamicValuesRow* row = self.Get();
        Image* image = row != nullptr ? row->_icon.Get() : nullptr;
        // A failed load leaves the icon exactly as it was, hidden or with its earlier picture.
        if (image == nullptr || sprite == nullptr) return;
        image->Object().SetActive(true);
        SetIcon(*image, sprite->name, sprite->texture);
    });
    Show(_arrowIcon, false);
    Show(_greenText, false);
    SetText(_itemName, text);
    SetText(_normalText, value);
}

void UIComponentDynamicValuesRow::SetForSkillPoints(const SkillRewardLevels& detail) {
    // Maxed out means there is no next reward, so the arrow and the green value go and the current
    // reward stands alone.
    Show(_arrowIcon, !detail.IsMaxedOut);
    Show(_greenText, !detail.IsMaxedOut);
    SetText(_itemName, texts::Term("Bonus") + ":");
    SetText(_normalText, General(detail.CurrentSkillReward) + "%");
    SetText(_greenText, detail.IsMaxedOut ? std::string() : General(detail.NextSkillReward) + "%");
}

void UIComponentDynamicValuesRow::SetForUserDisplay(const std::string& text, const std::string& buttonText,
                                                    const std::string& iconSprite,
                                                    std::function<void()> callback) {
    SetText(_itemName, text);
    SetText(_buttonText, buttonText);
    if (Image* icon = _icon.Get()) {
        icon->Object().SetActive(!iconSprite.empty());
        if (!iconSprite.empty()) icon->spriteName = iconSprite;
    }
    if (Button* button = _button.Get()) {
        // A reused row must not keep the previous user's callback. This is the row's own button,
        // separate from the action area that SetTapAction serves.
        button->onClick.RemoveAllListeners();
        if (callback) button->onClick.AddListener(std::move(callback));
    }
}

void UIComponentDynamicValuesRow::SetForWheelEventChances(const std::string& text, const std::string& value) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    // Auto sizing lets a long name shrink to fit, with 28 as the largest size.
    AutoSize(_itemName);
    SetText(_itemName, text);
    SetText(_greenText, value + "%");
}

void UIComponentDynamicValuesRow::SetForRankPrivileges(const std::string& text, bool status,
                                                       const std::string& /*adviserIcon*/) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    Show(_greenText, false);
    SetText(_itemName, text);
    if (Image* mark = _statusIcon.Get()) {
        mark->Object().SetActive(true);
        SetMark(*mark, status);
    }
}

void UIComponentDynamicValuesRow::UpdateRankPrivileges(bool status) {
    Image* mark = _statusIcon.Get();
    if (mark == nullptr) return;
    mark->Object().SetActive(true);
    const Image* icon = _icon.Get();
    // The mark is shown in any case, but its picture follows the status only when the row's icon
    // has a sprite name.
    if (icon != nullptr && !icon->spriteName.empty()) SetMark(*mark, status);
}

void UIComponentDynamicValuesRow::SetForAllianceResearchRequirements(
    const std::shared_ptr<AllianceResearch>& research, const std::string& level) {
    SetText(_itemName, MissingResearchText(research.get(), level));
    // The listener holds a shared pointer, so the research stays alive as long as the button can
    // still be tapped.
    SetTapAction([research] { Ports::Get<GameControllerPort>().ChangeAllianceResearch(research); });
}

void UIComponentDynamicValuesRow::SetForAllianceExpertiseRequirements(
    const std::shared_ptr<AllianceResearch>& research, const std::string& level) {
    SetText(_itemName, MissingResearchText(research.get(), level));
    // Holds the research in the same way, but opens its details through the alliance port.
    SetTapAction([research] { Ports::Get<AlliancePort>().OpenAllianceResearchDetails(research); });
}

// The first step of both expertise layouts. It stops a ticker left from an earlier use and sets
// the data pointer that CompareExpertise reads. It starts no new ticker, so the amounts change
// only when an update method is called.
void UIComponentDynamicValuesRow::ShowExpertiseIcon(UpgradeRequirementRowData& data) {
    _timerObservable.Stop();
    _data = &data;
    if (!data.Text.empty()) SetText(_itemName, data.Text);
    if (Image* icon = _icon.Get()) {
        icon->Object().SetActive(true);
        const bool researchIcon = IsResearchAtlas(data.Atlas);
        SetIcon(*icon, data.IconName,
                researchIcon            ? std::string(kInterfaceAtlas)
                : data.Atlas != nullptr ? data.Atlas->name
                                        : std::string());
    }
    SetStatusImage();
    Show(_normalText, false);
    Show(_greenText, false);
    Show(_arrowIcon, false);
}

// With 40 of 100 it stores 60 as missing and turns the 40 red; with enough, the stored shortfall
// keeps its old value. The status is written directly and not through ChangeStatus, so
// RequirementsChanged is not called from here.
void UIComponentDynamicValuesRow::CompareExpertise(std::int64_t have) {
    if (_data == nullptr || !_data->ResourceRowData) return;
    const std::int64_t need = _data->ResourceRowData->ResourceValue;
    const bool enough = have >= need;
    _requiredResourceQuantity = enough ? _requiredResourceQuantity : static_cast<std::int32_t>(need - have);
    _data->Status = enough;
    SetText(_itemName, Coloured(enough ? kEnough : kShort, Utils::FormatNumber(have)) + " / " +
                           Utils::FormatNumber(need));
    if (_cachedStatus != _data->Status) SetStatusImage();
}

void UIComponentDynamicValuesRow::SetForExpertiseResource(
    UIUpgradeRequirementsHelper::RequirementRowType /*type*/, UpgradeRequirementRowData& data) {
    // Has to come first: the update below reads the data pointer that this call sets, and the
    // cached status it fills decides whether the mark is redrawn.
    ShowExpertiseIcon(data);
    UpdateExpertiseResourceValue();
}

void UIComponentDynamicValuesRow::SetForExpertiseAlliancePoints(
    UIUpgradeRequirementsHelper::RequirementRowType /*type*/, UpgradeRequirementRowData& data) {
    ShowExpertiseIcon(data);
    UpdateExpertiseAlliancePointsValue();
}

void UIComponentDynamicValuesRow::UpdateExpertiseResourceValue() {
    if (_data == nullptr || !_data->ResourceRowData) return;
    // The alliance's table is expected to hold every expertise resource; a missing one counts as none.
    const auto& stock = Game::Instance().AllianceResearchCurrentResources;
    // The table is keyed by the id as decimal text, so id 7 is looked up as "7".
    const auto found = stock.find(std::to_string(_data->ResourceRowData->ResourceId));
    CompareExpertise(found != stock.end() ? static_cast<std::int64_t>(found->second) : 0);
}

void UIComponentDynamicValuesRow::UpdateExpertiseAlliancePointsValue() {
    const std::uint64_t points = Ports::Get<AlliancePort>().AllianceLoyaltyPoints();
    // The points are unsigned. Capping them at the signed maximum before the cast keeps a huge
    // count from turning negative and reading as too few.
    CompareExpertise(
        static_cast<std::int64_t>(std::min<std::uint64_t>(points, static_cast<std::uint64_t>(INT64_MAX))));
}

}  // namespace bluegray
