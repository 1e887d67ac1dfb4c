// The select-troops window ("Window - Select Troops"): one row per troop kind at home with its
// slider and count, the clear / max button, the march's details (travel time, load, power) and the
// march button, which sends the start of the march or rally and closes the window once the server
// has accepted it. The rows, their first selection and their linking to the march size are the
// troop-row state's; the window binds sliders to it. Main thread only.
//
// Points of attention:
// - A slider the player moves is written back into the state, which may take troops from the other
//   rows; every slider then shows its row's count again, so the total never exceeds the march size.
// - The march button does nothing without troops, without a commander or while a start is on its
//   way (one request at a time); a refusal keeps the window and the selection and shows the
//   server's message.
// - The commander is chosen when the window is set up: for a gathering the resting commander with
//   the best gathering bonuses, else the one attached before while it still rests, else the free
//   commander of the highest level and rarity.
// - The troops' speed, load, power and ratings come from the troop catalogue (`FiguresOf`); a troop
//   it does not know gets no row.
// - A stamina march shows its cost where the load stands; short of stamina it is shown in red, the
//   add-stamina button appears and the march button looks disabled (a tap says why).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/ports/map_targets_port.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/ui/select_troops_state.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class UIRallyOptionsSelector;
class Response;
struct MarchPreset;
class UIMarchPresets;
class RectTransform;
class Slider;
class Text;

class UIWindowSelectTroops : public BaseScreen, public UIWindowSelectTroopsSetup {
  public:
    static constexpr const char* kScreenName = marches_screens::SelectTroops;

    // What one troop of a tier and type brings to a march.
    struct TroopFigures {
        double speed = 0;  // grid units a second
        double load = 0;
        double power = 0;
        float attack = 0;
        float defence = 0;
        float health = 0;
        std::string name = {};  // the troop's shown name; empty when the catalogue gives none
    };
    using FiguresLookup = std::function<TroopFigures(std::uint32_t tier, std::uint32_t type)>;
    // The march's figures for the current selection.
    struct Details {
        float seconds = 0;
        double load = 0;
        double power = 0;
    };

    // Tests set it; unset, the troop catalogue answers.
    static inline FiguresLookup troopFigures;
    // A troop's figures; none for a troop the catalogue does not know.
    static std::optional<TroopFigures> FiguresOf(std::uint32_t tier, std::uint32_t type);

    struct RowView {
        Weak<SceneObject> line;
        Weak<Text> name;
        Weak<Slider> slider;
        Weak<Text> count;
    };

    Weak<RectTransform> rowsContent;
    Weak<Button> closeButton, clearButton, marchButton, savePresetButton, resetPresetButton;
    // Opens the march presets panel ("March Presets"), shown beside the preset buttons.
    Weak<Button> marchPresetsButton;
    Weak<InputField> presetNameInput;
    Weak<Text> charsLeftLabel;
    Weak<Text> selectedLabel, timeLabel, loadLabel, powerLabel, messageLabel;
    Weak<Text> commanderNameLabel, commanderPowerLabel, difficultyLabel;
    Weak<Image> difficultyBackground;
    Weak<Button> addStaminaButton;
    Weak<UIRallyOptionsSelector> rallyOptions;
    // The preset buttons, shown outside the preset-editing view.
    Weak<UIMarchPresets> presetsRow;
    std::int32_t RallyMarchTime = 5;          // the chosen preparation, minutes
    std::int32_t RallyRecommendedTroops = 0;  // 0: none
    std::int32_t MarchStaminaCost = 0;
    std::int32_t MarchStaminaExtraCost = 0;
    Weak<RectTransform> commanderSlot, commanderTalentsSlot;
    std::vector<RowView> rowViews;

    enum class ViewState : std::int32_t { Normal = 0, EditPreset = 1 };
    static constexpr int kPresetNameLimit = 20;
    static constexpr double kHideAfterStartSeconds = 0.5;
    static constexpr int kHideTries = 30;
    // The map's tile popup, which the window may open over.
    static constexpr const char* kTilePopupScreen = "Map Modals";

    // Opens the window for the march (no preset slot in `args`) or to edit the preset slot.
    void Setup(const SelectTroopsArgs& args) override;
    // Setup(presetIndex): the rows anew with the preset of that slot applied (0: none).
    void ApplyPreset(std::uint8_t presetIndex);
    ViewState CurrentViewState() const { return viewState_; }
    bool HasAppliedPreset() const { return hasAppliedPreset_; }
    // handleComponentsInteraction: locks or unlocks the name, the sliders, the commander button
    // and the save button; the reset button takes the opposite state.
    void HandleComponentsInteraction(bool interactable);
    // OnSaveMarchPreset: sends the edited slot's preset; the slot's entry in the player's presets
    // is replaced only once the server has accepted it, then the window closes.
    void OnSaveMarchPreset();
    // Asks, then resets the edited slot with the player's reset item.
    void OnResetMarchPreset();
    // The presets panel over the window, where a slot is chosen for editing.
    void OnMarchPresets();
    // UpdateCharsLeftLabel: "{length}/{limit}".
    void UpdateCharsLeftLabel(const std::string& text);
    // The troops' battle factors this window weighs: none, 1 for every troop type.
    static float GetMyHealthBuff(std::int32_t /*troopType*/) { return 1; }
    static float GetMyHealthDebuff(std::int32_t /*troopType*/) { return 1; }
    static float GetMyAttackBuff(std::int32_t /*troopType*/) { return 1; }
    static float GetMyAttackDebuff(std::int32_t /*troopType*/) { return 1; }
    static float GetMyDefenceBuff(std::int32_t /*troopType*/) { return 1; }
    static float GetMyDefenceDebuff(std::int32_t /*troopType*/) { return 1; }
    // The player moved row `index`'s slider to `count`.
    void OnRowChanged(std::size_t index, float count);
    void OnClear();
    void OnMarch();

    const select_troops::SelectTroopsState& State() const { return state_; }
    const SelectTroopsArgs& Args() const { return args_; }
    Details CurrentDetails() const;
    // The attached commander's id; 0 without one.
    std::uint32_t AttachedCommander() const { return attachedCommander_; }
    // SetUpCommander: chooses the commander for the current set-up (see above).
    void SetUpCommander();
    // OnCommanderSelected: the picker's choice; a new commander redoes the rows' first selection.
    // The picker closes, except on the report it makes as it opens.
    void OnCommanderSelected(std::uint32_t commanderId);
    // OnTapCommanderButton: opens the picker of the resting commanders on the current one.
    void OnTapCommanderButton();
    // GetFinishCoordinates: the march's end.
    GridVector GetFinishCoordinates() const;
    // A monster attack or a fort rally (start or join) costs stamina.
    bool IsStaminaMarch() const;
    // A stamina march the hero's stamina does not cover.
    bool StaminaShort() const;
    // The monster fight's difficulty term; empty when none shows.
    std::string DifficultyTerm() const;
    // The stamina push: the details again at the end of the frame, and the resources window
    // (opened for stamina) closes.
    void UpdateStamina();
    void OnAddStaminaButtonPressed();
    // ConfirmStartMarch: after 0.2 s, the confirmations the march kind asks for (peace shield and
    // war frenzy, a monument's short time or load, a rally joined late), then the start.
    Routine ConfirmStartMarch();
    void CheckAndShowPeaceShieldWarning(bool isMarch);
    void StartMarch(bool isRallyFort);
    void StartRally();
    // The rally options' choice of a preparation time: the rows anew.
    void OnRallyTimeChosen(std::int32_t minutes);
    // The rally window's opener: the fort whose stamina a rally march costs is the selected rally's
    // target, whatever target the window holds, until the window is hidden.
    void ForceSelectFortTarget() { forceSelectFortTarget_ = true; }
    bool IsFortTargetForced() const { return forceSelectFortTarget_; }
    bool Sending() const { return sending_; }

    static SceneObject* Build(SceneObject& parent);

    // Hidden: the stamina push is no longer followed and the picker closes.
    void OnHide() override;

  private:
    // The buttons' taps, once Build has made them.
    void BindButtons();
    void BuildRowViews();
    void Refresh();
    void SetupCommanderData();
    // The load a gathering's first selection covers: the opener's, else the gather point's + 10 %.
    std::int64_t LoadNeeded() const;
    void WorkOutStaminaCosts();
    // The rows anew for the march size in force, with their first selection.
    void BuildRowsAndSelection();
    // GameManager's hiding routine after a start: this window, or every screen with
    // closeAllOnDisable, kHideAfterStartSeconds later.
    static Routine HideAfterStart(Weak<UIWindowSelectTroops> window, std::uint64_t opening, bool closeAll);
    Routine SendPreset(std::string name, std::uint8_t slot, JsonObject troops, std::uint32_t commanderId);
    // The player's preset of a slot (the first entry with its index); none when the slot is empty.
    static std::shared_ptr<MarchPreset> PresetOf(std::uint8_t slot);
    void ArrangeControls();
    void ShowRallyOptions();
    std::string CommanderName() const;
    // The reply to a preset save: the window closes on 200, else it stays and shows the server's
    // refusal.
    void EndRequest(const Response& response, std::string_view what);
    void ShowServerRefusal(const Response& response);

    // Whether the screen queue holds the window below its top entry as well: it was opened again
    // over itself (the presets panel's slot over the window sending a march).
    bool QueuedBelowTop() const;

    SelectTroopsArgs args_;
    select_troops::SelectTroopsState state_;
    std::optional<MapTargetsPort::Target> target_;
    // The march the window was sending when a preset slot was opened in it from the presets panel:
    // the window sends it again once the editing ends, as the player comes back to it.
    struct SendingMarch {
        SelectTroopsArgs args;
        std::optional<MapTargetsPort::Target> target;
    };
    std::optional<SendingMarch> resumeMarch_;
    // The presets panel the editing hid, shown again when the editing ends.
    bool restorePresetsPanel_ = false;
    // The presets panel was opened over this window's march (its presets button).
    bool presetsOverMarch_ = false;
    Subscription staminaPush_;
    ViewState viewState_ = ViewState::Normal;
    std::uint8_t createPresetIndex_ = 0;
    std::shared_ptr<MarchPreset> marchPreset_;
    bool hasAppliedPreset_ = false;
    bool componentsLocked_ = false;
    std::uint32_t attachedCommander_ = 0;
    bool ignoreFirstOpen_ = false;
    bool sending_ = false;
    bool confirming_ = false;
    bool syncing_ = false;
    bool forceSelectFortTarget_ = false;
    std::uint64_t openings_ = 0;  // counts the set-ups, so a late hide leaves a newer opening alone
};

}  // namespace bluegray
