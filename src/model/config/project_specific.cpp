#include "model/config/project_specific.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {

namespace {

std::function<const ColorPalette*()>& PaletteSource() {
    static std::function<const ColorPalette*()> source;
    return source;
}

}  // namespace

void ProjectSpecificColor::SetColorPaletteSource(std::function<const ColorPalette*()> source) {
    PaletteSource() = std::move(source);
}

const ColorPalette* ProjectSpecificColor::GetColorPalette() {
    return PaletteSource() ? PaletteSource()() : nullptr;
}

Color ProjectSpecificColor::ActiveColor() const {
    const ColorPalette* palette = GetColorPalette();
    if (palette != nullptr && !ColorValue.ColorKey.empty()) {
        auto entry = palette->find(ColorValue.ColorKey);
        if (entry != palette->end()) {
            auto product =
                entry->second.find(ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGame);
            if (product != entry->second.end()) {
                const Color32& c = product->second;
                return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            }
            return Color::White();
        }
        log::Error("Color key \"{}\" not found ({})", ColorValue.ColorKey, Object().Name());
    }
    return Color::White();
}

void ProjectSpecificColor::UpdateColor() {
    if (label_ != nullptr) label_->color = ActiveColor();
    if (text_ != nullptr) text_->color = ActiveColor();
    if (sprite_ != nullptr) sprite_->color = ActiveColor();
    if (image_ != nullptr) image_->color = ActiveColor();
    if (widgetButton_ != nullptr) {
        widgetButton_->defaultColor = ActiveColor();
        widgetButton_->hover = ActiveColor();
        widgetButton_->pressed = ActiveColor();
    }
    if (button_ != nullptr) {
        button_->colors.normalColor = ActiveColor();
        button_->colors.highlightedColor = ActiveColor();
        button_->colors.pressedColor = ActiveColor();
        button_->colors.selectedColor = ActiveColor();
    }
}

void ProjectSpecificColor::Awake() {
    label_ = Object().GetComponent<WidgetLabel>();
    sprite_ = Object().GetComponent<WidgetSprite>();
    widgetButton_ = Object().GetComponent<WidgetButton>();
    text_ = Object().GetComponent<Text>();
    image_ = Object().GetComponent<Image>();
    button_ = Object().GetComponent<Button>();
}

void ProjectSpecificColor::Start() {
    UpdateColor();
}

bool ProjectSpecificSceneObject::IsActive() const {
    auto index = static_cast<std::size_t>(ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGame);
    return index < BoolValues.size() && BoolValues[index];
}

void ProjectSpecificSceneObject::Awake() {
    Object().SetActive(IsActive());
}

}  // namespace bluegray
