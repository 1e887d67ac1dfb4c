/*
 * Runs the form that creates or edits a map bookmark. Open hands its values to SetBookmarkModal,
 * which fills the labels and remembers the position, category and slot. Each text change then
 * passes through OnInputChanged to Validate, whose result in _canSubmit drives the status icon and
 * the confirm button. OnConfirm settles the category and name, hides the form and passes the
 * bookmark to map_bookmarks. Build creates the controls and keeps weak handles to them, which the
 * other methods test before use.
 */
#include "map/tools/ui_modal_bookmarks.hpp"

#include <fmt/format.h>

#include "map/tools/map_bookmarks.hpp"
#include "map/tools/map_tool_frame.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Used both as the empty field's hint and as the text that Validate hands to the name check, so
// the two have to stay the same.
constexpr const char* kBookmarkPlaceholderTerm = "BookmarkModalInputPlaceholder";

void BookmarkFormHideOlderModals() {
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
}

// A toggle's look: its "Icon" child fully white while on, at 0.7 alpha while off.
void BookmarkToggleLook(Toggle& toggle) {
    for (SceneObject* child : toggle.Object().Children()) {
        if (child->Name() != "Icon") continue;
        if (Image* icon = child->GetComponent<Image>())
            icon->color = Color{1, 1, 1, toggle.isOn() ? 1.0f : 0.7f};
    }
}

}  // namespace

// Wires the controls through the handles that Build stores, so those must be set by the time this
// runs; a control without a handle gets no listener. The listeners hold the form weakly and do
// nothing once it is gone.
void UIModalBookmarks::Awake() {
    SimpleTweenScreen::Awake();
    Weak<UIModalBookmarks> self(this);
    if (InputField* input = _input.Get()) {
        input->characterLimit = static_cast<int>(map_bookmarks::kNameLimit);
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (UIModalBookmarks* form = self.Get()) form->OnInputChanged(text);
        });
    }
    if (Button* confirm = _confirm.Get())
        confirm->onClick.AddListener([self] {
            if (UIModalBookmarks* form = self.Get()) form->OnConfirm();
        });
    if (Button* close = _close.Get())
        close->onClick.AddListener([self] {
            if (UIModalBookmarks* form = self.Get())
                if (ScreenManager* screens = form->screenManager.Get()) screens->Hide();
        });
    for (Toggle* toggle : Toggles()) {
        // The look follows every change of the toggle.
        Weak<Toggle> weak(toggle);
        toggle->onValueChanged.AddListener([weak](bool) {
            if (Toggle* t = weak.Get()) BookmarkToggleLook(*t);
        });
    }
}

// Collects the toggles in child order, which OnConfirm turns into category numbers. Children
// without a Toggle are left out and do not shift the count.
std::vector<Toggle*> UIModalBookmarks::Toggles() const {
    std::vector<Toggle*> toggles;
    if (SceneObject* grid = _grid.Get()) {
        for (SceneObject* child : grid->Children()) {
            if (Toggle* toggle = child->GetComponent<Toggle>()) toggles.push_back(toggle);
        }
    }
    return toggles;
}

void UIModalBookmarks::OnShow() {
    SimpleTweenScreen::OnShow();
    const InputField* input = _input.Get();
    // Nothing may have changed the text since the last time, so the counter, placeholder and
    // confirm button are refreshed by hand.
    OnInputChanged(input != nullptr ? input->text() : std::string());
    BookmarkFormHideOlderModals();
    // The listeners set in Awake react only to changes, so the current state has to be painted
    // once here.
    for (Toggle* toggle : Toggles()) BookmarkToggleLook(*toggle);
}

void UIModalBookmarks::OnHide() {
    // Cleared without notifying, so OnInputChanged does not run for a form that is closing; the
    // placeholder is therefore updated directly below.
    if (InputField* input = _input.Get()) input->SetTextWithoutNotify("");
    // SetBookmarkModal may have put a bookmark's name here, and it must not carry over to the next
    // use.
    views::SetText(_placeholder, texts::Term(kBookmarkPlaceholderTerm));
    UpdatePlaceholder();
}

void UIModalBookmarks::SetBookmarkModal(GridVector position, const std::string& name, std::int32_t category,
                                        std::int32_t slot, bool editMode) {
    _editMode = editMode;
    _category = category;
    views::SetText(_title, texts::Term(editMode ? "EditBookmarkPopupTitle" : "CreateBookmarkPopupTitle"));
    views::SetText(_coordinates,
                   fmt::format("{} {}", texts::Term("CreateBookmarkPopupLocation"),
                               KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position)));
    // Saving uses this integer form of the position; the label above is for display only.
    _coordinates1D = KingdomsHandler::GetGridPositionAsInt(position);
    _slot = slot;
    if (name.empty()) {
        views::SetText(_placeholder, texts::Term(kBookmarkPlaceholderTerm));
    } else {
        // The input does not notify: the name is checked below all the same.
        views::SetText(_placeholder, name);
        if (InputField* input = _input.Get()) input->SetText(name);
    }
    UpdatePlaceholder();
    // Has to follow the text changes above, since it judges what the input holds now.
    Validate();
}

void UIModalBookmarks::OnInputChanged(const std::string& text) {
    views::SetText(_charsLabel, fmt::format("{}: {}/{}", texts::Term("CharsLeft"),
                                            map_bookmarks::NameLength(text), map_bookmarks::kNameLimit));
    UpdatePlaceholder();
    Validate();
}

void UIModalBookmarks::UpdatePlaceholder() {
    const InputField* input = _input.Get();
    // A missing input counts as empty, so the placeholder shows.
    views::Show(_placeholder, input == nullptr || input->text().empty());
}

// The one place that sets _canSubmit, keeping the icon, the button and the check in OnConfirm in
// agreement. Without an input the form cannot be submitted.
void UIModalBookmarks::Validate() {
    const InputField* input = _input.Get();
    _canSubmit =
        input != nullptr && map_bookmarks::NameAccepted(input->text(), texts::Term(kBookmarkPlaceholderTerm));
    if (Image* status = _status.Get()) {
        status->spriteName = _canSubmit ? "mark_check" : "mark_x";
        status->atlasName = "InterfaceAtlas";
    }
    views::SetInteractable(Weak<Button>(_confirm.Get()), _canSubmit);
}

void UIModalBookmarks::OnConfirm() {
    const std::vector<Toggle*> toggles = Toggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // Categories count from 1: with the second toggle on, i is 1 and the category becomes 2.
        // With none on, the category given to SetBookmarkModal stays.
        if (toggles[i]->isOn()) _category = static_cast<std::int32_t>(i + 1);
    }
    if (!_canSubmit) return;
    const InputField* input = _input.Get();
    // The name is copied before the form is hidden, because OnHide clears the input and resets the
    // placeholder.
    std::string name = input != nullptr ? input->text() : std::string();
    // An empty field that passed the check takes the placeholder's text, which is the bookmark's
    // own name if one was given.
    if (name.empty()) {
        const Text* placeholder = _placeholder.Get();
        name = placeholder != nullptr ? placeholder->text : std::string();
    }
    BookmarkFormHideOlderModals();
    if (ScreenManager* screens = screenManager.Get()) screens->Hide();
    map_bookmarks::SaveBookmark(_coordinates1D, _category, std::move(name), _slot);
}

void UIModalBookmarks::Open(GridVector position, std::string name, std::int32_t category, std::int32_t slot,
                            bool editMode) {
    // The setup lambda copies its values, so it does not depend on the arguments of Open still
    // existing when the form is ready.
    screen_opener::Open<UIModalBookmarksSetup>(
        kScreenName, false,
        screen_opener::StepText("SetBookmarkModal", position, name, category, slot, editMode),
        [=](UIModalBookmarksSetup& form) {
            form.SetBookmarkModal(position, name, category, slot, editMode);
        });
}

SceneObject* UIModalBookmarks::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* frame = nullptr;
    // Also sets frame, the parent of the controls created below.
    auto* form = BuildMapToolFrame<UIModalBookmarks>(parent, {960, 980}, frame);
    form->_title = Weak<Text>(Label("Title", frame, {720, 80}, {0, 420}, 40));
    form->_close = Weak<Button>(MakeButton("Close", frame, {100, 100}, {410, 420}, "X"));
    form->_coordinates = Weak<Text>(Label("Coordinates", frame, {880, 60}, {0, 320}, 30));

    SceneObject* grid = MakeRect("Grid", frame, {900, 130}, {0, 180});
    form->_grid = Weak<SceneObject>(grid);
    auto* group = grid->AddComponent<ToggleGroup>();
    // Lets the player switch every toggle off, in which case OnConfirm keeps the category it was
    // given.
    group->allowSwitchOff = true;
    const struct {
        const char* name;
        const char* term;
        const char* icon;
    } categories[] = {
        {"Favorites", "BookmarkLabelFavorites", "icon_bookmarks_category_favorites"},
        {"Friend", "BookmarkLabelFriends", "icon_bookmarks_category_friend"},
        {"Enemy", "BookmarkLabelEnemies", "icon_bookmarks_category_enemy"},
    };
    // The centres fall at -300, 0 and 300; toggles 280 wide leave gaps of 20 inside the 900 wide
    // grid.
    float x = -300;
    for (const auto& c : categories) {
        Toggle* toggle = MakeToggle(c.name, grid, {280, 120}, {x, 0}, TermKey{c.term});
        toggle->SetGroup(group);
        // The child must be called "Icon", the name BookmarkToggleLook searches for when it
        // changes the alpha.
        Picture("Icon", &toggle->Object(), {48, 48}, {-106, 0}, c.icon);
        x += 300;
    }

    SceneObject* inputObject = MakeRect("Name Input", frame, {800, 100}, {0, 20});
    inputObject->AddComponent<Image>()->color = Color{0.93f, 0.93f, 0.93f, 1};
    form->_input = Weak<InputField>(inputObject->AddComponent<InputField>());
    Text* placeholder =
        Label("Placeholder", inputObject, {760, 90}, {0, 0}, 34, Color{0.35f, 0.35f, 0.35f, 1});
    placeholder->alignment = Text::Alignment::Left;
    form->_placeholder = Weak<Text>(Localize(placeholder, kBookmarkPlaceholderTerm));
    form->_charsLabel = Weak<Text>(Label("Chars Left", frame, {600, 50}, {-100, -70}, 26));
    // Starts as the refused mark, until Validate picks the sprite.
    form->_status = Weak<Image>(Picture("Status", frame, {60, 60}, {370, -70}, "mark_x"));
    form->_confirm = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Confirm", frame, {420, 110}, {0, -380}, TermKey{"Confirm"}, 32));
    return &form->Object();
}

}  // namespace bluegray
