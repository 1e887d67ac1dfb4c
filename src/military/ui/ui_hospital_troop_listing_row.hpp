// The list row of the hospital and the prison camp windows: one troop kind with its picture and
// name, a slider from 0 to the kind's injured (or imprisoned) troops, and the count not chosen. The
// window that made the row owns its selection; the row tells it of every slider change and the
// window applies its capacity rule.
//
// Points of attention:
// - SetTroopCount clamps to the slider's range and moves the slider, which reports the change like
//   a player's drag would (nothing when the value stays).
// - The row reports to its owner only once it has started: its first count comes from the owner.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace bluegray

namespace bluegray::military {

class Troop;
class UIHospitalTroopListingRow;

enum class TroopSliderType : std::int32_t { Hospital = 0, Prison = 1 };

struct TroopSliderStyleDefinition {
    Color BackgroundColor;
    std::string IconName;
};

// The window that owns a list of rows: its selection and capacity rule.
class TroopListOwner {
  public:
    virtual ~TroopListOwner() = default;
    // The kind's entry in the owner's selection (the row's first count).
    virtual std::uint32_t SelectedCount(std::size_t index) const = 0;
    // The slider of row `index` now stands at `value`: the owner writes its selection. Returns the
    // count the row shows as chosen.
    virtual std::uint32_t RowValueChanged(UIHospitalTroopListingRow& row, std::uint32_t value) = 0;
    // After every slider change: the capacity rule.
    virtual void OnUserChangedTroopCount(UIHospitalTroopListingRow& row) = 0;
};

class UIHospitalTroopListingRow : public Component {
  public:
    Weak<Slider> _slider;
    Weak<Text> _troopName;
    Weak<Text> _troopCount;
    Weak<Image> _troopImage;
    Weak<Image> _troopAmountBackground;
    Weak<Image> _troopAmountIcon;

    std::uint32_t CurrentTroopCount = 0;

    // `index` is the kind's place in the owner's selection.
    void SetData(TroopListOwner& owner, std::size_t index, std::shared_ptr<Troop> troop, TroopSliderType kind,
                 bool isAvaHospital);
    void SetTroopCount(std::int64_t count);
    void OnSliderChanged(float value);
    void SetTroopAmountStyle();

    const std::shared_ptr<Troop>& AttachedTroop() const { return troop_; }
    std::size_t Index() const { return index_; }
    std::uint32_t Available() const { return available_; }
    TroopSliderType Kind() const { return kind_; }

    // The badge of each kind.
    static const TroopSliderStyleDefinition& TroopSliderDisplay(TroopSliderType kind);
    // A row made in code under `parent`.
    static UIHospitalTroopListingRow* Make(const std::string& name, SceneObject* parent, Vector2 at);

  protected:
    void Start() override;

  private:
    void ShowCount(std::uint32_t chosen);

    TroopListOwner* owner_ = nullptr;
    std::shared_ptr<Troop> troop_;
    std::size_t index_ = 0;
    std::uint32_t available_ = 0;
    TroopSliderType kind_ = TroopSliderType::Hospital;
    bool isAvAHospital_ = false;
    bool started_ = false;
};

// The capacity rule after the player moved `changed`'s slider: when the rows' total passes the
// capacity, the excess comes first in equal shares off the other kinds that have a count, then in
// list order off whatever they have left, and only then off the changed row itself.
void ApplyCapacityRule(const std::vector<Weak<UIHospitalTroopListingRow>>& rows,
                       UIHospitalTroopListingRow& changed, std::uint64_t capacity);

}  // namespace bluegray::military
