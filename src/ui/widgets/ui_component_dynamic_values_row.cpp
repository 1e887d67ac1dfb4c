#include "ui/widgets/ui_component_dynamic_values_row.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {
namespace {

constexpr const char* kOnDark = "FEF5CF";
constexpr const char* kShort = "CC0000";
constexpr const char* kEnough = "121212";

Color Hex(const char* hex) {
    unsigned value = 0;
    std::sscanf(hex, "%6x", &value);
    return Color{static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(value & 0xFF) / 255.0f, 1.0f};
}

std::string Coloured(const char* hex, const std::string& text) { return std::string("<color=#") + hex + ">" + text + "</color>"; }

template <typename T>
void Show(const Weak<T>& part, bool shown) {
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
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void UIComponentDynamicValuesRow::Awake() { Show(_iconBuilding, false); }

void UIComponentDynamicValuesRow::OnDisable() { _timerObservable.Stop(); }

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
        if (!iconSprite.empty()) icon->spriteName = iconSprite;
    }
}

void UIComponentDynamicValuesRow::SetForGreenText(const std::string& text, const std::string& value, bool disableSeparator,
                                                  bool onDarkBackground) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    Show(_icon, false);
    Show(_separator, !disableSeparator);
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

void UIComponentDynamicValuesRow::SetForCastleBonus(const std::string& text, const std::string& value, Color valueColor) {
    Show(_arrowIcon, false);
    Show(_normalText, false);
    if (Text* green = _greenText.Get()) green->color = valueColor;
    if (Text* name = _itemName.Get()) {
        name->color = Hex(kOnDark);
        name->enableAutoSizing = true;
        name->fontSizeMax = 28;
    }
    SetText(_itemName, text);
    SetText(_greenText, value + "%");
}

void UIComponentDynamicValuesRow::SetForMonsterReport(const std::string& key, const std::string& value, bool isLast) {
    SetText(_itemName, key);
    SetText(_normalText, value);
    Show(_separator, !isLast);
}

std::string UIComponentDynamicValuesRow::StatBefore(const UpgradeStatRowData& data) {
    if (data.TotalValue == 0) return {};
    const std::string suffix = data.ShowPercentage ? "%" : "";
    if (data.IsTime) return Utils::FormatTime(static_cast<float>(std::trunc(data.UpgradeValue))) + suffix;
    const auto u = static_cast<std::int64_t>(data.UpgradeValue);
    return (u == 0 ? std::string("0") : Utils::FormatNumber(static_cast<std::int64_t>(data.TotalValue) - u)) + suffix;
}

std::string UIComponentDynamicValuesRow::StatAfter(const UpgradeStatRowData& data) {
    const std::string suffix = data.ShowPercentage ? "%" : "";
    if (data.TotalValue != 0) {
        return (data.IsTime ? Utils::FormatTime(static_cast<float>(data.TotalValue)) : Utils::FormatNumber(static_cast<std::uint64_t>(data.TotalValue))) +
               suffix;
    }
    if (data.UpgradeValue <= 0) return {};
    return (data.UpgradeValue < 1 ? General(data.UpgradeValue) : Utils::FormatNumber(static_cast<std::int64_t>(data.UpgradeValue))) + suffix;
}

void UIComponentDynamicValuesRow::SetForUpgradeStat(const UpgradeStatRowData& data) {
    SetText(_itemName, data.Text);
    if (data.TotalValue != 0) {
        SetText(_normalText, StatBefore(data));
        SetText(_greenText, StatAfter(data));
        return;
    }
    Show(_arrowIcon, false);
    Show(_normalText, false);
    if (data.UpgradeValue > 0) {
        SetText(_greenText, StatAfter(data));
    } else {
        Show(_greenText, false);
    }
}

void UIComponentDynamicValuesRow::SetForUpgradeRequirement(UIUpgradeRequirementsHelper::RequirementRowType type,
                                                           UpgradeRequirementRowData& data) {
    using RowType = UIUpgradeRequirementsHelper::RequirementRowType;
    _timerObservable.Stop();
    _data = &data;
    if (!data.Text.empty()) SetText(_itemName, data.Text);
    // Building icons come from the city's building sprites; the others from their atlas.
    const bool buildingIcon = data.Atlas == nullptr && type == RowType::Building;
    Show(_iconBuilding, buildingIcon);
    Show(_icon, !buildingIcon);
    if (Image* icon = buildingIcon ? _iconBuilding.Get() : _icon.Get()) icon->spriteName = data.IconName;
    SetStatusImage();
    Show(_normalText, false);
    Show(_greenText, false);
    Show(_arrowIcon, false);
    if (data.Callback) SetTapAction(data.Callback);
    if (type == RowType::TimerInProgress && data.ResourceRowData) {
        _timerValue = data.ResourceRowData->ResourceValue;
        if (IsActiveAndEnabled()) _timerObservable = StartRoutine(Ticker(&UIComponentDynamicValuesRow::UpdateTimer));
    } else if (type == RowType::Resource && data.ResourceRowData) {
        if (IsActiveAndEnabled()) _timerObservable = StartRoutine(Ticker(&UIComponentDynamicValuesRow::UpdateResourceValue));
    }
}

Routine UIComponentDynamicValuesRow::Ticker(void (UIComponentDynamicValuesRow::*tick)()) {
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
    area->onClick.RemoveAllListeners();
    if (action) area->onClick.AddListener(std::move(action));
}

void UIComponentDynamicValuesRow::SetStatusImage() {
    if (_data == nullptr) return;
    _cachedStatus = _data->Status;
    Image* mark = _statusIcon.Get();
    if (mark == nullptr) return;
    mark->Object().SetActive(true);
    mark->spriteName = _cachedStatus ? "check_dropshadow" : "x_dropshadow";
    mark->color = Hex(_cachedStatus ? "00C00D" : "C00021");
}

void UIComponentDynamicValuesRow::ChangeStatus(bool status) {
    if (_data == nullptr || _data->Status == status) return;
    _data->Status = status;
    if (RequirementsChanged) RequirementsChanged();
}

void UIComponentDynamicValuesRow::UpdateResourceValue() {
    if (_data == nullptr || !_data->ResourceRowData) return;
    const auto resource = Game::Instance().getResource(_data->ResourceRowData->ResourceId);
    const std::int64_t have = resource ? static_cast<std::int64_t>(resource->Amount()) : 0;
    const std::int64_t need = _data->ResourceRowData->ResourceValue;
    const char* colour = kEnough;
    if (have < need) {
        colour = kShort;
        _requiredResourceQuantity = static_cast<std::int32_t>(need - have);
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

void UIComponentDynamicValuesRow::UpdateTimer() {
    if (_data == nullptr) return;
    if (_timerValue >= 1) {
        _data->IgnoreStatus = true;
        SetText(_itemName, Coloured(kShort, _data->Text + " " + Utils::FormatTime(static_cast<float>(_timerValue))));
        --_timerValue;
        return;
    }
    SetTapAction(nullptr);
    std::string finished = texts::Term("EventFinishedState");
    for (char& c : finished) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SetText(_itemName, Coloured(kEnough, _data->Text + " " + finished));
    ChangeStatus(true);
    if (_cachedStatus != _data->Status) SetStatusImage();
    _ticking = false;  // the countdown is over: the ticker ends after this tick
}

void UIComponentDynamicValuesRow::OpenRequiredResourcesWindow() {
    if (_data == nullptr || !_data->ResourceRowData) return;
    if (OpenResourcesWindow) OpenResourcesWindow(_data->ResourceRowData->ResourceId, _requiredResourceQuantity);
}

}  // namespace bluegray
