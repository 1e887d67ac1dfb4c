#include "ui/screens/placeholder_screen.hpp"

#include <algorithm>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_names.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The button's closer, wired from its own object so that a copy closes itself.
class PlaceholderCloseButton final : public Component {
  protected:
    void Awake() override {
        if (Button* button = Object().GetComponent<Button>()) {
            Weak<PlaceholderCloseButton> self(this);
            button->onClick.AddListener([self] {
                PlaceholderCloseButton* closer = self.Get();
                // With the closer destroyed or no screen manager registered, the press does
                // nothing.
                if (closer == nullptr || !ServiceLocator::Has<ScreenManager>()) return;
                // Looked up at the press, not in Awake: Build adds the PlaceholderScreen to the
                // root after this component, and a late lookup does not depend on that order.
                auto* screen = closer->Object().GetComponentInParent<PlaceholderScreen>();
                if (screen != nullptr) ServiceLocator::Get<ScreenManager>()->Hide(screen);
            });
        }
    }
};

// The order the main scene places its screens in: the names that start with their kind ("Drawer - ",
// "Modal - ", "Window - ") first, then the older plain names, each group alphabetical.
bool PlacedBefore(const std::string& a, const std::string& b) {
    const auto kinded = [](const std::string& name) {
        for (const char* kind : {"Drawer - ", "Modal - ", "Window - "}) {
            if (name.starts_with(kind)) return true;
        }
        return false;
    };
    const bool ka = kinded(a);
    const bool kb = kinded(b);
    // "Window - Store" goes before "Arena" although W follows A, since only the first has a kind.
    // Within a group the comparison goes by character code, so capitals precede small letters.
    // Equal names give false, as std::sort requires.
    if (ka != kb) return ka;
    return a < b;
}

}  // namespace

void PlaceholderScreen::OnShow() {
    log::Warn("[ui] \"{}\" is not built in this version; its placeholder is shown", screenName);
    BaseScreen::OnShow();
}

SceneObject* PlaceholderScreen::Build(const std::string& name, SceneObject& parent) {
    SceneObject* root = SceneObject::Create(name, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    SceneObject* background = views::Stretched("Background", root);
    background->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* body = views::MakeRect("Body", root, {800, 500});
    body->AddComponent<Image>()->spriteName = "popup_background";
    Text* title = views::MakeRect("Title", body, {760, 90}, {0, 160})->AddComponent<Text>();
    title->text = name;
    title->alignment = Text::Alignment::Center;
    Text* message = views::MakeRect("Message", body, {760, 200}, {0, 20})->AddComponent<Text>();
    message->text = "This screen is not available in this version.";
    message->alignment = Text::Alignment::Center;
    SceneObject* close = views::MakeRect("Close", body, {300, 100}, {0, -170});
    close->AddComponent<Image>()->spriteName = "button";
    close->AddComponent<Button>();
    close->AddComponent<PlaceholderCloseButton>();
    Text* caption = views::MakeRect("Text", close, {300, 100})->AddComponent<Text>();
    caption->text = "OK";
    caption->alignment = Text::Alignment::Center;

    auto* screen = root->AddComponent<PlaceholderScreen>();
    screen->screenName = name;
    screen->layerPriority = LayerPriority::Popup;
    // The screen below stays shown, dimmed by the background's black at 0.6 alpha.
    screen->hideCurrent = false;
    return root;
}

void PlaceholderScreen::RegisterMissing() {
    ScreenBuilders& builders = ScreenBuilders::Instance();
    for (const std::string& name : ScreenNames::LoadedOnDemand()) {
        // Skipping is required as well as thrifty: RegisterPlaceholder throws OwnershipClash over
        // a real builder.
        if (builders.Has(name)) continue;
        // The builder outlives this loop, so it captures its own copy of the name.
        builders.RegisterPlaceholder(
            name, [name](SceneObject& parent) { return Build(name, parent); },
            ScreenPlacement::LoadedOnDemand);
    }
}

void PlaceholderScreen::PlaceInMainScene(SceneObject& screens) {
    ScreenBuilders& builders = ScreenBuilders::Instance();
    // The names still waiting for their domain, and those the installed domains place.
    std::vector<std::string> names = ScreenNames::PlacedInMainScene();
    for (std::string& name : builders.PlacedInMainScene()) {
        // A name found in both lists is kept once. The strings are moved out of a list returned by
        // value, so the registry's own names stay intact.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), PlacedBefore);
    for (const std::string& name : names) {
        if (screens.Find(name) != nullptr) continue;  // placed already (the general popups)
        // Built through the registry, so that it arrives asleep like every placed screen.
        if (!builders.Has(name)) {
            builders.RegisterPlaceholder(
                name, [name](SceneObject& parent) { return Build(name, parent); },
                ScreenPlacement::MainScene);
        }
        // A null result is logged and the loop goes on to the next name; an exception from a
        // builder passes through Build and ends the placing.
        if (builders.Build(name, screens) == nullptr)
            log::Error("[ui] the screen \"{}\" could not be built", name);
    }
}

}  // namespace bluegray
