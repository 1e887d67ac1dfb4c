// The march presets panel: the ten slots and the way to fill one.
#include "marches/presets/ui_modal_march_presets.hpp"

#include <fmt/format.h>

#include "city/ports/city_university_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/presets/march_presets.hpp"
#include "model/state/march_preset.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace mp = march_presets;
// The college's research category that unlocks more march presets.
constexpr std::int32_t kCombatResearch = 3;

}  // namespace

// Keeps the number and the lock state for a later click, then shows either the lock or the text. A
// locked slot returns early, because its label is hidden and needs no wording.
void UIMarchPresetItem::Set(std::uint8_t index, bool isAvailable) {
    _index = index;
    _isAvailable = isAvailable;
    views::Show(_lockIcon, !isAvailable);
    views::Show(_text, isAvailable);
    if (!isAvailable) return;
    // A null preset means nothing is stored for the slot, and the label then takes the localised
    // "not set" term. A stored name is escaped so that markup typed into it shows as plain
    // characters.
    const auto preset = mp::FirstOf(Game::Instance().MarchPresetsList, index);
    views::SetText(_text,
                   preset ? Utils::EscapeRichText(preset->PresetName) : texts::Term("MarchPresetNotSet"));
}

// Relies on what the last Set stored. An open slot goes straight to the troops window with its
// number; a locked one gets a warning popup with two callbacks, and only the first of them tries
// the college.
void UIMarchPresetItem::OpenSelectTroops() {
    if (_isAvailable) {
        SelectTroopsArgs args;
        args.type = March::Type::None;
        args.presetIndex = _index;
        args.fromPresetsPanel = true;
        marches_windows::OpenWindowSelectTroops(args);
        return;
    }
    UIWindowGeneralPopup::ShowGeneral(
        [] {
            // The college's combat research leads to more slots.
            if (Ports::Get<CityUniversityPort>().OpenUniversityResearch(kCombatResearch)) return;
            // Reached when the port reports that it could not open the research: the open modals
            // close first, and a toast then tells the player that there is no college.
            if (UIModal* modals = UIModal::Instance()) modals->HideAll();
            if (UINotification* toasts = UINotification::Instance())
                toasts->Show(texts::Term("NoCollegeTitle"), texts::Term("NoCollegeDescription"),
                             "advisor_circle");
        },
        [] {
            if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
        },
        texts::Term("Warning"), texts::Term("ResearchMarchSlotNotification"));
}

// Redraws every slot from the present research and presets. With 3 slots unlocked, 1 to 3 are set
// as available and 4 to 10 as locked.
void UIModalMarchPresets::Set() {
    const std::int32_t unlocked = mp::UnlockedMarchPresets();
    for (std::uint8_t slot = 1; slot <= mp::kSlots; ++slot) SetButton(slot, slot <= unlocked);
}

// Slot numbers start at 1 and the vector at 0, so slot 1 is entry 0. The range check must come
// first, as index 0 would otherwise read far outside the vector; an item that has been destroyed
// is skipped.
void UIModalMarchPresets::SetButton(std::uint8_t index, bool isAvailable) {
    if (index < 1 || index > _presetsButtons.size()) return;
    if (UIMarchPresetItem* item = _presetsButtons[index - 1].Get()) item->Set(index, isAvailable);
}

// Subscribes before drawing, and draws once itself because the event only tells of later changes.
// The callback holds the panel weakly, so an update arriving after its destruction does nothing.
void UIModalMarchPresets::OnShow() {
    BaseScreen::OnShow();
    const Weak<UIModalMarchPresets> self(this);
    _presetUpdates = GameManagerEvents::OnUpdateMarchPresets.Subscribe([self] {
        if (UIModalMarchPresets* modal = self.Get()) modal->Set();
    });
    Set();
}

void UIModalMarchPresets::OnHide() {
    // Assigning an empty subscription releases the held one, so a hidden panel is no longer
    // redrawn; OnShow subscribes anew.
    _presetUpdates = Subscription();
    BaseScreen::OnHide();
}

// Creates the tree with empty slot labels; the names and locks are filled in when OnShow calls
// Set.
SceneObject* UIModalMarchPresets::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalMarchPresets>();
    // A window of its own: the troops window it opens comes over it, and it is back when that closes.
    Stretched("Background", root)->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* body = MakeRect("Body", root, {960, 1100});
    body->AddComponent<Image>()->spriteName = "popup_background";
    Text* title = Label("Title", body, {700, 70}, {0, 480}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "MarchPresets");
    Button* close = MakeButton("Close", body, {100, 100}, {410, 480}, "X");
    modal->_closeButton = Weak<Button>(close);
    SceneObject* group = MakeRect("Slots", body, {900, 900}, {0, -40});
    modal->_group = Weak<SceneObject>(group);
    // Two columns of five slots.
    for (std::uint8_t slot = 1; slot <= mp::kSlots; ++slot) {
        // Odd slots go left and even ones right, with a new row 170 units lower after each pair:
        // slot 1 is at (-225, 360), slot 2 at (225, 360), slot 3 at (-225, 190) and slot 10 at
        // (225, -320).
        const float x = (slot - 1) % 2 == 0 ? -225.0f : 225.0f;
        const float y = 360.0f - static_cast<float>((slot - 1) / 2) * 170.0f;
        Button* button = MakeButton(fmt::format("Preset {}", slot), group, {420, 140}, {x, y}, std::string());
        auto* item = button->Object().AddComponent<UIMarchPresetItem>();
        item->_button = Weak<Button>(button);
        item->_text = Caption(button) != nullptr ? Weak<Text>(Caption(button)) : Weak<Text>();
        SceneObject* lock = MakeRect("Lock", &button->Object(), {60, 60});
        lock->AddComponent<Image>()->spriteName = "lock_icon";
        item->_lockIcon = Weak<SceneObject>(lock);
        const Weak<UIMarchPresetItem> self(item);
        button->onClick.AddListener([self] {
            if (UIMarchPresetItem* i = self.Get()) i->OpenSelectTroops();
        });
        // Pushed in slot order, which SetButton depends on when it takes entry index - 1.
        modal->_presetsButtons.push_back(self);
    }
    const Weak<UIModalMarchPresets> self(modal);
    close->onClick.AddListener([self] {
        // Names this panel as the one to hide, so the button does not close whatever other screen
        // is current.
        if (UIModalMarchPresets* m = self.Get(); m != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(m);
    });
    return root;
}

}  // namespace bluegray
