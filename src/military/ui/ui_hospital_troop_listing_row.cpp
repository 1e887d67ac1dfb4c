/*
 * Builds and drives one slider row whose count feeds a selection kept by the owning window.
 * SetData binds a troop, finds how many can be chosen and takes the first count from the owner.
 * After Start, slider moves reach OnSliderChanged, which hands the count to the owner and shows
 * what the owner returns. ApplyCapacityRule works across a list of such rows and lowers counts
 * through SetTroopCount, so its changes take the same slider path.
 */
#include "military/ui/ui_hospital_troop_listing_row.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/format/number_format.hpp"
#include "military/troops/troop.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/ui/troop_ui_kit.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {

const TroopSliderStyleDefinition& UIHospitalTroopListingRow::TroopSliderDisplay(TroopSliderType kind) {
    // Both styles are function statics, so the returned reference stays valid after the call. A
    // kind other than Prison gets the hospital style.
    static const TroopSliderStyleDefinition hospital{{0.80f, 0.22f, 0.20f, 1}, "heal_icon"};
    static const TroopSliderStyleDefinition prison{{0.36f, 0.33f, 0.29f, 1}, "prison_icon"};
    return kind == TroopSliderType::Prison ? prison : hospital;
}

UIHospitalTroopListingRow* UIHospitalTroopListingRow::Make(const std::string& name, SceneObject* parent,
                                                           Vector2 at) {
    // Creates the widgets and keeps weak references to them; the name, amounts and badge style
    // stay unset until SetData.
    SceneObject* object = views::MakeRect(name, parent, {960, 160}, at);
    object->AddComponent<Image>()->spriteName = "list_row_background";
    auto* row = object->AddComponent<UIHospitalTroopListingRow>();
    SceneObject* picture = views::MakeRect("Picture", object, {140, 140}, {-390, 0});
    auto* image = picture->AddComponent<Image>();
    image->raycastTarget = false;
    row->_troopImage = Weak<Image>(image);
    row->_troopName = Weak<Text>(views::Label("Name", object, {500, 50}, {0, 45}));
    SceneObject* badge = views::MakeRect("Amount", object, {180, 60}, {370, 45});
    auto* background = badge->AddComponent<Image>();
    background->raycastTarget = false;
    row->_troopAmountBackground = Weak<Image>(background);
    SceneObject* icon = views::MakeRect("Icon", badge, {50, 50}, {-60, 0});
    auto* iconImage = icon->AddComponent<Image>();
    iconImage->raycastTarget = false;
    row->_troopAmountIcon = Weak<Image>(iconImage);
    row->_troopCount = Weak<Text>(views::Label("Count", badge, {120, 60}, {30, 0}, 26));
    row->_slider = Weak<Slider>(views::MakeSlider("Slider", object, {600, 50}, {40, -35}));
    return row;
}

void UIHospitalTroopListingRow::SetData(TroopListOwner& owner, std::size_t index,
                                        std::shared_ptr<Troop> troop, TroopSliderType kind,
                                        bool isAvaHospital) {
    owner_ = &owner;
    index_ = index;
    troop_ = std::move(troop);
    kind_ = kind;
    isAvAHospital_ = isAvaHospital;
    // Without a troop the widgets and available_ keep their earlier state, and OnSliderChanged
    // ignores slider moves.
    if (!troop_) return;
    const TroopCounts counts = TroopCounts::Of();
    std::int32_t available = 0;
    if (kind_ == TroopSliderType::Prison) {
        available = counts.CalculateImprisonedTroops(troop_->Tier, troop_->Type);
    } else {
        available = isAvAHospital_ ? counts.CalculateAvAInjuredTroops(troop_->Tier, troop_->Type)
                                   : counts.CalculateInjuredTroops(troop_->Tier, troop_->Type);
    }
    // A negative count becomes 0 before the cast; cast directly, -1 would turn into 4294967295
    // choosable troops.
    available_ = available > 0 ? static_cast<std::uint32_t>(available) : 0;
    if (Slider* slider = _slider.Get()) {
        slider->wholeNumbers = true;
        slider->minValue = 0;
        slider->maxValue = static_cast<float>(available_);
    }
    views::SetText(_troopName, troop_->Name().value_or(""));
    if (Image* image = _troopImage.Get()) {
        image->spriteName = "troop_tier_" + std::to_string(troop_->Tier) + "_" + std::to_string(troop_->Type);
    }
    // Has to follow available_ and the slider's maximum, because SetTroopCount clamps to the one
    // and moves the slider within the other.
    SetTroopCount(owner.SelectedCount(index_));
    SetTroopAmountStyle();
}

void UIHospitalTroopListingRow::Start() {
    started_ = true;
    if (Slider* slider = _slider.Get()) {
        Weak<UIHospitalTroopListingRow> self(this);
        slider->onValueChanged.AddListener([self](float value) {
            if (UIHospitalTroopListingRow* row = self.Get()) row->OnSliderChanged(value);
        });
    }
}

void UIHospitalTroopListingRow::SetTroopCount(std::int64_t count) {
    // The signed 64-bit parameter lets a caller pass a negative result: with 50 available, -5
    // becomes 0 and 80 becomes 50.
    const std::int64_t clamped = std::clamp<std::int64_t>(count, 0, available_);
    CurrentTroopCount = static_cast<std::uint32_t>(clamped);
    if (Slider* slider = _slider.Get()) {
        if (started_) {
            slider->SetValue(static_cast<float>(clamped));
        } else {
            slider->SetValueWithoutNotify(static_cast<float>(clamped));
        }
    }
    // The silent branch runs no listener, so the label has to be written here as well.
    ShowCount(CurrentTroopCount);
}

void UIHospitalTroopListingRow::OnSliderChanged(float value) {
    if (owner_ == nullptr || !troop_) return;
    // The cap is taken in double because a float slider can round a large maximum upwards:
    // 16777219 available becomes 16777220 on the slider and is cut back to 16777219 here.
    const auto whole =
        value > 0 ? static_cast<std::uint32_t>(std::min<double>(std::trunc(value), available_)) : 0;
    CurrentTroopCount = whole;
    // The owner stores the new count before its capacity rule runs, so the rule sees this change.
    ShowCount(owner_->RowValueChanged(*this, whole));
    owner_->OnUserChangedTroopCount(*this);
}

void UIHospitalTroopListingRow::ShowCount(std::uint32_t chosen) {
    // Shows what is left, not what is chosen: 50 available with 20 chosen gives 30. The inner min
    // keeps the unsigned subtraction from wrapping when chosen is larger.
    views::SetText(_troopCount,
                   Utils::FormatNumber(std::uint64_t{available_ - std::min(chosen, available_)}));
}

void UIHospitalTroopListingRow::SetTroopAmountStyle() {
    const TroopSliderStyleDefinition& style = TroopSliderDisplay(kind_);
    if (Image* background = _troopAmountBackground.Get()) background->color = style.BackgroundColor;
    if (Image* icon = _troopAmountIcon.Get()) icon->spriteName = style.IconName;
}

void ApplyCapacityRule(const std::vector<Weak<UIHospitalTroopListingRow>>& rows,
                       UIHospitalTroopListingRow& changed, std::uint64_t capacity) {
    std::uint64_t sum = 0;
    for (const auto& weak : rows) {
        if (const UIHospitalTroopListingRow* row = weak.Get()) sum += row->CurrentTroopCount;
    }
    if (sum <= capacity) return;
    std::uint64_t excess = sum - capacity;
    const auto isOther = [&changed](const UIHospitalTroopListingRow* row) {
        // Rows are told apart by their troop pointer, and rows at 0 are left out so that they
        // don't make the shares smaller.
        return row != nullptr && row->AttachedTroop() != changed.AttachedTroop() &&
               row->CurrentTroopCount != 0;
    };
    std::uint64_t others = 0;
    for (const auto& weak : rows) others += isOther(weak.Get()) ? 1 : 0;
    // Integer division, so a remainder stays for the second pass. The divisor is at least 1 even
    // when no other row has a count.
    const std::uint64_t share = excess / (others <= 1 ? 1 : others);
    const auto reduce = [&](std::uint64_t most) {
        for (const auto& weak : rows) {
            if (excess == 0) return;
            UIHospitalTroopListingRow* row = weak.Get();
            if (!isOther(row)) continue;
            const std::uint64_t taken = std::min<std::uint64_t>({row->CurrentTroopCount, most, excess});
            row->SetTroopCount(static_cast<std::int64_t>(row->CurrentTroopCount - taken));
            excess -= taken;
        }
    };
    // With capacity 100, the changed row at 80 and others at 35 and 5, the excess is 20 and the
    // share 10. This pass takes 10 and 5; the next takes the last 5 from the first row, leaving
    // 80, 20 and 0.
    reduce(share);
    reduce(excess);
    // Reached with an excess when the others are used up: a lone row at 150 with capacity 100 goes
    // back to 100.
    if (excess != 0) {
        changed.SetTroopCount(static_cast<std::int64_t>(changed.CurrentTroopCount) -
                              static_cast<std::int64_t>(excess));
    }
}

}  // namespace bluegray::military
