// The duel's two time-slot choosers: the alliance's battle slot in the members modal (officers pick
// one during the registration; each row counts the members available then), and the player's own
// availability in the event modal (any number of slots, each mark sent at once).
//
// Points of attention:
// - The alliance chooser sends nothing: it raises OnSelectTimeSlot and the members modal sends.
// - A slot row follows the time-slot push while it is active, so another leader's choice shows.
// - A refused availability mark puts the toggle back without notifying, so no second request goes.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;

class UIAvATimeSlot final : public Component {
  public:
    UIAvATimeSlot() = default;
    UIAvATimeSlot(const UIAvATimeSlot&) = delete;

    Weak<Text> _dateAvailable;
    Weak<Text> _countInfo;
    Weak<Toggle> _toggle;
    Weak<Image> _background;
    std::uint32_t _slotIndex = 0;

    std::uint32_t SlotIndex() const { return _slotIndex; }
    void Set(std::uint32_t slotIndex, Clock::TimePoint start, std::uint32_t battleDuration);
    void SetAvailableInfo(std::int32_t availableCount);
    void OnToggle(std::uint32_t slotIndex);
    void SetInteractable(bool interactable);
    void SetTextAlpha();
    void SetBackgroundAlpha(bool show);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription slotPush_;
};

class UIAvATimeSlotSelector final : public Component {
  public:
    UIAvATimeSlotSelector() = default;
    UIAvATimeSlotSelector(const UIAvATimeSlotSelector&) = delete;

    Weak<ToggleGroup> _togglesGroup;
    Weak<Button> _infoButton;
    std::vector<Weak<UIAvATimeSlot>> _availableSlots;
    std::uint32_t _selectedSlot = 0;

    static inline Event<std::uint32_t> OnSelectTimeSlot;

    std::uint32_t SelectedSlot() const { return _selectedSlot; }
    void PopulateWithSlots();
    void SetTogglesStatus(bool withPermissionCheck);
    void SetAvailableInfo(const std::map<std::uint32_t, std::int32_t>& membersAvailableCountBySlot);
    // A row's toggle turned on.
    void OnChoice(std::uint32_t slotIndex);

    static UIAvATimeSlotSelector* Build(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    void OnEnable() override;

  private:
    bool populated_ = false;
};

class UIAvAUserTimeSlot final : public Component {
  public:
    UIAvAUserTimeSlot() = default;
    UIAvAUserTimeSlot(const UIAvAUserTimeSlot&) = delete;

    Weak<Text> _dateAvailable;
    Weak<Toggle> _toggle;
    std::uint32_t _slotIndex = 0;

    void Set(std::uint32_t slotIndex, Clock::TimePoint start, std::uint32_t battleDuration);
    void OnToggle(bool isOn);
    void OnToggleResult(bool isOn, bool success);

  protected:
    void OnEnable() override;

  private:
    Routine SendMark(bool isOn);
    void Listen();
};

class UIAvAUserAvailabilitySelector final : public Component {
  public:
    UIAvAUserAvailabilitySelector() = default;
    UIAvAUserAvailabilitySelector(const UIAvAUserAvailabilitySelector&) = delete;

    Weak<Text> _title;
    Weak<Button> _infoButton;  // shows the help tooltip
    Weak<SceneObject> _selectedDate;
    Weak<SceneObject> _selectorHolder;
    std::vector<Weak<UIAvAUserTimeSlot>> _availableSlots;

    void PopulateWithSlots();

    static UIAvAUserAvailabilitySelector* Build(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    void OnEnable() override;

  private:
    bool populated_ = false;
};

}  // namespace bluegray
