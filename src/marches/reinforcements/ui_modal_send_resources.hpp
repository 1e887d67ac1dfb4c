// The send-resources popup ("Modal - Send Resources"): one slider per resource (stone, wood, iron,
// food, silver), the trade tax, the load against the marketplace's capacity and the travel time,
// and "send", which starts a trade march to the ally. Opened through
// marches_windows::OpenSendResourcesModal, which calls Set with the ally.
//
// Points of attention:
// - The sliders never hold more than the capacity allows after the city's tax: a move past it
//   takes the overflow back from the other sliders. When they cannot give enough, the load stays
//   above the capacity and "send" stays off, so no march leaves overloaded.
// - A tax of 100 % or more lets nothing through (every slider's maximum is 0).
// - In the super kingdom no tax is taken, while a slider's maximum still allows for the city's tax.
// - Every showing starts from zero amounts; each slider's maximum follows the player's resources
//   once a second while shown.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "marches/ports/send_resources_window.hpp"
#include "model/state/grid_vector.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class InputField;
class SceneObject;
class Slider;
class Text;

class UIComponentResourceSlider : public Component {
  public:
    enum class ResourceTypes : std::int32_t { Stone = 1, Wood = 2, Iron = 3, Food = 4, Silver = 5 };

    Weak<Text> _title;
    Weak<Slider> _slider;
    Weak<InputField> _input;
    ResourceTypes ResourceType = ResourceTypes::Stone;
    std::int64_t SliderValue = 0;
    std::function<void(UIComponentResourceSlider&)> ParentCallback;

    void Set(std::function<void(UIComponentResourceSlider&)> callback);
    void HandleInteraction(bool isInteractable);
    void SetSliderPosition();
    void OnSliderValueChanged(float newValue);
    // The player's amount of the resource, at most what the capacity lets through the city's tax.
    std::uint64_t MaxResources() const;
    void RefreshMaximum();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine FollowResources(std::uint64_t generation);
    std::uint64_t _generation = 0;
};

class UIModalSendResources : public BaseScreen, public UIModalSendResourcesSetup {
  public:
    static constexpr const char* kScreenName = marches_screens::SendResources;

    Weak<Text> _title;
    Weak<Text> _taxRate;
    Weak<Text> _taxValue;
    Weak<Text> _duration;
    Weak<Text> _load;
    // The copy of the HUD's resources bar, refreshed once a second while shown.
    Weak<SceneObject> _resourcesDisplay;
    std::vector<Weak<UIComponentResourceSlider>> _sliders;
    Weak<Button> _sendButton;

    void Set(std::shared_ptr<AllianceMember> allianceMember) override;
    void UpdateSlider(UIComponentResourceSlider& moved);
    void CheckOverflow(UIComponentResourceSlider& moved);
    void SetMarchTaxAndLoad();
    void StartMarch();
    // {"<resource type>": amount} of the sliders that are not at 0.
    JsonObject ResourcesObject() const;

    float EffectiveTax() const { return _tax; }
    std::int64_t TotalResources() const { return _totalResources; }
    std::int64_t LoadAfterTax() const { return _loadAfterTax; }
    std::int64_t TotalTax() const;
    GridVector Finish() const { return _finish; }
    float Duration() const { return _marchDuration; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Recount();
    Routine FollowResourcesBar(std::uint64_t generation);
    std::uint64_t _barGeneration = 0;

    std::shared_ptr<AllianceMember> _member;
    GridVector _finish;
    float _marchDuration = 0;
    float _tax = 0;
    std::int64_t _totalResources = 0;
    std::int64_t _loadAfterTax = 0;
};

}  // namespace bluegray
