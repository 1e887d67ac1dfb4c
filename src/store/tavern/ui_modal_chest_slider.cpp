/*
 * Lets the player choose how many keys to spend on a chest and hands the choice to OnOpen. Set
 * fills in the texts, icons and range and then shows the modal; while it is up, slider changes
 * rewrite the amount texts. The chosen amount isn't stored in a field: the slider holds it, and
 * Open and OpenAll read it from there. Both hide the modal and call OnOpen only if a key item and
 * a callback are set and the count is above zero.
 */
#include "store/tavern/ui_modal_chest_slider.hpp"

#include <cctype>
#include <cmath>
#include <utility>

#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

std::string OpenAmountText(std::int32_t amount) {
    std::string text = texts::Term("OpenAmount");
    const auto at = text.find("{AMOUNT}");
    // The 8 is the length of "{AMOUNT}" and has to change with it. Only the first placeholder is
    // replaced, and a term without one is shown unchanged.
    if (at != std::string::npos) text.replace(at, 8, std::to_string(amount));
    return text;
}

std::string LowerCase(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Each activation starts again from one chest, so the amount picked last time isn't offered again.
void UIModalChestSlider::OnEnable() {
    if (Slider* slider = _slider.Get()) slider->SetValue(1);
}

// Returns 0 when the slider is gone, which Open takes as nothing to open.
std::int32_t UIModalChestSlider::Value() const {
    const Slider* slider = _slider.Get();
    return slider != nullptr ? static_cast<std::int32_t>(std::lround(slider->value())) : 0;
}

// Prepares the modal for one kind of key and shows it. The range starts at the 1 fixed in Build,
// so `keyNumber` should be at least 1; with 7 keys the slider runs from 1 to 7.
void UIModalChestSlider::Set(const std::string& title, const std::string& kind, std::int32_t keyNumber,
                             std::shared_ptr<Item> item) {
    _item = std::move(item);
    views::SetText(_title, title);
    if (Slider* slider = _slider.Get()) slider->maxValue = static_cast<float>(keyNumber);
    views::SetText(_openMoreButtonText, OpenAmountText(Value()));
    // Sprite names are in lower case, so "Gold" has to become "gold" to give "key-gold" and
    // "gold_chest_closed".
    SetIcons(LowerCase(kind));
    views::SetText(_keyAmount, std::to_string(keyNumber));
    // Activation comes last because it triggers OnEnable, whose reset to 1 should meet the new
    // maximum.
    Object().SetActive(true);
}

// Expects `kind` already in lower case: the comparison with "silver" below is exact, and
// everything else gets the purple background.
void UIModalChestSlider::SetIcons(const std::string& kind) {
    if (Image* image = _keyIcon.Get()) image->spriteName = "key-" + kind;
    if (Image* image = _openButtonKeyIcon.Get()) image->spriteName = "key-" + kind;
    if (Image* image = _openAllButtonKeyIcon.Get()) image->spriteName = "key-" + kind + "x2";
    if (Image* image = _chestImage.Get()) image->spriteName = kind + "_chest_closed";
    if (Image* image = _keyBackgroundImage.Get())
        image->spriteName = kind == "silver" ? "mini-item-holder-green" : "mini-item-holder-purple";
}

void UIModalChestSlider::OnSliderValueChanged(float value) {
    // Rounding instead of truncating keeps a float just under a whole number, such as 2.9999, from
    // showing as 2.
    const std::int32_t amount = static_cast<std::int32_t>(std::lround(value));
    views::SetText(_sliderValue, std::to_string(amount));
    views::SetText(_openMoreButtonText, OpenAmountText(amount));
}

void UIModalChestSlider::Open() {
    // The amount is read before the modal is hidden, and hiding comes before OnOpen so that the
    // callback runs with the modal already closed. It closes even when nothing is handed over.
    const std::int32_t value = Value();
    Object().SetActive(false);
    if (OnOpen && _item && value > 0) OnOpen(_item, value);
}

// Uses the slider's maximum, which Set took from the key count, and ignores the handle: with 7
// keys and the handle at 2, it opens 7.
void UIModalChestSlider::OpenAll() {
    const Slider* slider = _slider.Get();
    const std::int32_t all = slider != nullptr ? static_cast<std::int32_t>(std::lround(slider->maxValue)) : 0;
    Object().SetActive(false);
    if (OnOpen && _item && all > 0) OnOpen(_item, all);
}

UIModalChestSlider* UIModalChestSlider::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* shade = Stretched("Chest Slider", &parent);
    shade->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* box = MakeRect("Box", shade, {900, 760}, {0, 0});
    box->AddComponent<Image>()->color = Color{0.22f, 0.18f, 0.14f, 1};
    // The component sits on the full-size shade, not on the box, so deactivating its object
    // removes the darkening together with the dialog.
    auto* modal = shade->AddComponent<UIModalChestSlider>();
    modal->_title = Weak<Text>(Label("Title", box, {640, 60}, {0, 320}, 36));
    Image* keyBack = Picture("Key Background", box, {120, 120}, {-300, 190});
    keyBack->color = Color{0.3f, 0.3f, 0.3f, 1};
    modal->_keyBackgroundImage = Weak<Image>(keyBack);
    modal->_keyIcon = Weak<Image>(Picture("Key Icon", box, {90, 90}, {-300, 190}));
    modal->_keyAmount = Weak<Text>(Label("Key Amount", box, {120, 44}, {-180, 190}, 30));
    modal->_chestImage = Weak<Image>(Picture("Chest", box, {220, 160}, {150, 190}));
    Slider* slider = MakeSlider("Slider", box, {480, 40}, {0, 30});
    slider->minValue = 1;
    slider->wholeNumbers = true;
    modal->_slider = Weak<Slider>(slider);
    Button* minus = MakeButton("Minus", box, {90, 90}, {-320, 30}, "-", 40);
    Button* plus = MakeButton("Plus", box, {90, 90}, {320, 30}, "+", 40);
    modal->_minusButton = Weak<Button>(minus);
    modal->_plusButton = Weak<Button>(plus);
    modal->_sliderValue = Weak<Text>(Label("Value", box, {200, 50}, {0, -50}, 32));
    Button* open = MakeButton("Open", box, {360, 110}, {-200, -200}, std::string(), 28);
    modal->_openButton = Weak<Button>(open);
    // Despite its name, this is the caption of the "Open" button. It is created empty because Set
    // and OnSliderValueChanged write the amount into it; "Open All" keeps its fixed term.
    modal->_openMoreButtonText = Weak<Text>(Caption(open));
    modal->_openButtonKeyIcon = Weak<Image>(Picture("Key Icon", &open->Object(), {50, 50}, {-145, 0}));
    Button* openAll = MakeButton("Open All", box, {360, 110}, {200, -200}, TermKey{"OpenAll"}, 28);
    modal->_openAllButton = Weak<Button>(openAll);
    modal->_openAllButtonKeyIcon = Weak<Image>(Picture("Key Icon", &openAll->Object(), {50, 50}, {-145, 0}));
    Button* close = MakeButton("Close", box, {90, 90}, {390, 320}, "X", 36);
    modal->_closeButton = Weak<Button>(close);

    // The listeners hold a weak handle, so one that runs after the modal is gone does nothing.
    const Weak<UIModalChestSlider> self(modal);
    slider->onValueChanged.AddPersistentListener([self](float value) {
        if (UIModalChestSlider* m = self.Get()) m->OnSliderValueChanged(value);
    });
    open->onClick.AddPersistentListener([self] {
        if (UIModalChestSlider* m = self.Get()) m->Open();
    });
    openAll->onClick.AddPersistentListener([self] {
        if (UIModalChestSlider* m = self.Get()) m->OpenAll();
    });
    close->onClick.AddPersistentListener([self] {
        if (UIModalChestSlider* m = self.Get()) m->Object().SetActive(false);
    });
    // Plus and minus only move the slider by one; the texts are left to OnSliderValueChanged and
    // the limits to the slider.
    plus->onClick.AddPersistentListener([self] {
        if (UIModalChestSlider* m = self.Get())
            if (Slider* s = m->_slider.Get()) s->SetValue(s->value() + 1);
    });
    minus->onClick.AddPersistentListener([self] {
        if (UIModalChestSlider* m = self.Get())
            if (Slider* s = m->_slider.Get()) s->SetValue(s->value() - 1);
    });
    shade->SetActive(false);
    return modal;
}

}  // namespace bluegray
