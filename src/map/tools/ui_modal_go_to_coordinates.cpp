/*
 * Turns typed or pasted text into a kingdom number and a position, and centres the map there. The
 * free functions at the top do the parsing and clamping, and the window's methods carry text
 * between them, the inputs and the ports. Awake wires the widgets that Build stored, OnShow resets
 * the inputs and takes the clipboard text, a paste fills and clamps the inputs, and the go button
 * reads the inputs afresh. A jump therefore depends on what the inputs show at that moment, not on
 * the numbers kept by a paste.
 */
#include "map/tools/ui_modal_go_to_coordinates.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "hud/ports/hud_map_tools.hpp"
#include "map/tools/map_tool_frame.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace go_to_coordinates {

// The size check keeps a lone "~" from counting as both the opening and the closing mark. The text
// between the marks is not looked at, so "~hello~" passes here and is turned down later by
// ParsePaste.
bool IsCoords(std::string_view text) {
    return (text.size() >= 2 && text.front() == '~' && text.back() == '~') ||
           (!text.empty() && text.front() == '#');
}

std::optional<std::int32_t> ParseNumber(std::string_view text) {
    // from_chars takes no "+"; a typed one is still a whole number.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the test on the end position
    // refuses "12a". A number too large for 32 bits, such as "2147483648", comes back as an error
    // and not as a wrapped value.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// The "~" pair is stripped before the "#" test, so both marks may be combined: "~#12:34:56~"
// becomes "#12:34:56", then "12:34:56", and gives 12, 34 and 56. The text is taken by value
// because it is stripped in place, and the parts are views into that copy.
std::optional<std::array<std::optional<std::int32_t>, 3>> ParsePaste(std::string text) {
    if (text.size() >= 2 && text.front() == '~' && text.back() == '~') std::erase(text, '~');
    if (!text.empty() && text.front() == '#') std::erase(text, '#');
    std::array<std::optional<std::int32_t>, 3> parts;
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        // For the last part colon is npos, and substr cuts the oversized length down to what is
        // left.
        const std::string_view part = std::string_view(text).substr(start, colon - start);
        // The count goes on past the third part without storing, so "1:2:3:4" ends at 4 and is
        // refused below. "12::56" has three parts and is accepted with none in the middle.
        if (count < parts.size()) parts[count] = ParseNumber(part);
        ++count;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (count != parts.size()) return std::nullopt;
    return parts;
}

// With a max of 511, "600" gives "511", while "-5" and "abc" both give "0". A caller that must
// tell unreadable text from zero has to ask ParseNumber first, as the end-edit listener in Awake
// does.
std::string Clamped(std::string_view text, std::int32_t max) {
    return std::to_string(std::clamp(ParseNumber(text).value_or(0), 0, max));
}

}  // namespace go_to_coordinates

namespace {

// A missing input reads as empty text, which ParseNumber refuses, so GoToCoordinates then ends in
// the error and not in a jump to 0.
std::string GoToInputText(const Weak<InputField>& input) {
    const InputField* field = input.Get();
    return field != nullptr ? field->text() : std::string();
}

void GoToSetInput(const Weak<InputField>& input, const std::string& text) {
    if (InputField* field = input.Get()) field->SetText(text);
}

void GoToLogMetric(const char* name) {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, {});
}

}  // namespace

void UIModalGoToCoordinates::Awake() {
    SimpleTweenScreen::Awake();
    // The listeners hold the window weakly and look it up at each tap, so a tap that arrives after
    // its destruction does nothing.
    Weak<UIModalGoToCoordinates> self(this);
    const auto bind = [self](const Weak<Button>& button, void (UIModalGoToCoordinates::*action)()) {
        if (Button* b = button.Get())
            b->onClick.AddListener([self, action] {
                if (UIModalGoToCoordinates* modal = self.Get()) (modal->*action)();
            });
    };
    bind(pasteButton, &UIModalGoToCoordinates::GetAndSetCoords);
    bind(goButton, &UIModalGoToCoordinates::GoToCoordinates);
    if (Button* close = closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIModalGoToCoordinates* modal = self.Get())
                if (ScreenManager* screens = modal->screenManager.Get()) screens->Hide();
        });
    // Typed positions are kept inside the kingdom once the player leaves the input; text that is
    // no number stays as typed, for the confirm to refuse.
    const std::pair<Weak<InputField>*, std::int32_t> limits[] = {
        {&xInput, KingdomsHandler::KingdomWidth - 1}, {&yInput, KingdomsHandler::KingdomHeight - 1}};
    for (const auto& [input, max] : limits) {
        if (InputField* field = input->Get())
            field->onEndEdit.AddListener([weak = Weak<InputField>(field), max](const std::string& text) {
                InputField* edited = weak.Get();
                // This asks whether a number was read, not whether it differs from zero, so "0"
                // counts as one. In the x input "600" becomes "511".
                if (edited != nullptr && go_to_coordinates::ParseNumber(text))
                    edited->SetText(go_to_coordinates::Clamped(text, max));
            });
    }
}

void UIModalGoToCoordinates::OnShow() {
    SimpleTweenScreen::OnShow();
    for (const Weak<InputField>* input : {&xInput, &yInput, &kingdomInput}) {
        if (InputField* field = input->Get()) field->SetTextWithoutNotify("");
    }
    const auto& user = Game::Instance().m_User;
    // Without a user the kingdom input stays empty, and a confirm is answered with the error until
    // the player fills it.
    if (InputField* kingdom = kingdomInput.Get())
        kingdom->SetTextWithoutNotify(user != nullptr ? std::to_string(user->DisplayKingdomId())
                                                      : std::string());
    views::SetText(errorOutput, "");
    views::Show(errorOutput, false);
    views::Show(pasteButton, true);
    // GetAndSetCoords uses this copy, so the text that gets pasted is the one that decided the
    // button's state, even if the clipboard has changed since.
    pasteString = Clipboard::Instance().Text();
    views::SetInteractable(pasteButton, !pasteString.empty() && go_to_coordinates::IsCoords(pasteString));
}

void UIModalGoToCoordinates::GetAndSetCoords() {
    GoToLogMetric("mapSearchPasteCoordinates");
    if (const auto parts = go_to_coordinates::ParsePaste(pasteString)) {
        // Both arrays follow the part order of ParsePaste: kingdom, x, y. Reordering one alone
        // would put numbers into the wrong input.
        std::int32_t* stored[] = {&coordKingdom, &coordX, &coordY};
        const Weak<InputField>* inputs[] = {&kingdomInput, &xInput, &yInput};
        for (std::size_t i = 0; i < parts->size(); ++i) {
            // A part that was no number leaves its input as it was, while the other parts are
            // still taken over.
            if (!(*parts)[i]) continue;
            *stored[i] = *(*parts)[i];
            GoToSetInput(*inputs[i], std::to_string(*stored[i]));
        }
    }
    // This runs even when nothing could be parsed, so an empty x or y input reads "0" after a tap
    // on paste.
    CheckMaxCoordinate();
}

// The kingdom input is left alone here; GoToCoordinates checks that number by looking the kingdom
// up.
void UIModalGoToCoordinates::CheckMaxCoordinate() {
    GoToSetInput(xInput,
                 go_to_coordinates::Clamped(GoToInputText(xInput), KingdomsHandler::KingdomWidth - 1));
    GoToSetInput(yInput,
                 go_to_coordinates::Clamped(GoToInputText(yInput), KingdomsHandler::KingdomHeight - 1));
}

void UIModalGoToCoordinates::ShowError() {
    if (errorOutput.Get() != nullptr) {
        views::Show(errorOutput, true);
        views::SetText(errorOutput, texts::Term("EnterValidCoordinates"));
        return;
    }
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Notice"), texts::Term("EnterValidCoordinates"), "error_icon");
}

void UIModalGoToCoordinates::GoToCoordinates() {
    GoToLogMetric("mapSearchTapGoToCoordinates");
    const auto x = go_to_coordinates::ParseNumber(GoToInputText(xInput));
    const auto y = go_to_coordinates::ParseNumber(GoToInputText(yInput));
    const auto kingdom = go_to_coordinates::ParseNumber(GoToInputText(kingdomInput));
    // Empty inputs, and text that is no whole number, are not coordinates.
    if (!x || !y || !kingdom) return ShowError();
    // The window stays open on this path, so the player can correct the number.
    if (KingdomsHandler::GetRealKingdomId(*kingdom) == -1) {
        std::string title = texts::Term("KvkGoToKingdomButton");
        // The button's term carries a slot for a number, which would otherwise show up raw in the
        // title.
        if (const auto at = title.find("{KINGDOM_NUMBER}"); at != std::string::npos)
            title.erase(at, std::string_view("{KINGDOM_NUMBER}").size());
        InterfaceBlocking::Instance().ShowGeneralModal(
            title, "", texts::Term("TeleportToNonExistentKingdomErrorMessage"), false);
        return;
    }
    views::SetText(errorOutput, "");
    views::Show(errorOutput, false);
    // The map port receives the number as typed, not the id that the lookup above returned.
    Ports::Get<HudMapPort>().CenterGridPosition(*x, *y, *kingdom);
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    if (ScreenManager* screens = screenManager.Get()) screens->HideAll();
    // The three numbers are local copies, so this still works after the windows have been hidden.
    hud_map_tools::ShowCoordinatesNotification(std::to_string(*kingdom), std::to_string(*x),
                                               std::to_string(*y));
}

SceneObject* UIModalGoToCoordinates::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* frame = nullptr;
    auto* modal = BuildMapToolFrame<UIModalGoToCoordinates>(parent, {960, 820}, frame);
    Localize(Label("Title", frame, {720, 80}, {0, 340}, 40), "GoToCoordinates");
    modal->closeButton = Weak<Button>(MakeButton("Close", frame, {100, 100}, {410, 340}, "X"));
    // Each entry names the field it fills through a member pointer, so one loop can build the
    // three inputs. Awake binds to whatever these fields hold, so they must be filled before it
    // runs.
    const struct {
        const char* name;
        const char* term;
        float x;
        Weak<InputField> UIModalGoToCoordinates::*field;
    } inputs[] = {
        {"Kingdom", "Kingdom", -300, &UIModalGoToCoordinates::kingdomInput},
        {"X", "X", 0, &UIModalGoToCoordinates::xInput},
        {"Y", "Y", 300, &UIModalGoToCoordinates::yInput},
    };
    for (const auto& i : inputs) {
        Localize(Label(std::string(i.name) + " Label", frame, {260, 50}, {i.x, 190}, 28), i.term);
        SceneObject* input = MakeRect(std::string(i.name) + " Input", frame, {260, 100}, {i.x, 110});
        input->AddComponent<Image>()->color = Color{0.93f, 0.93f, 0.93f, 1};
        modal->*i.field = Weak<InputField>(input->AddComponent<InputField>());
    }
    Text* error = Label("Error", frame, {860, 60}, {0, -10}, 28, Color{1, 0.35f, 0.3f, 1});
    modal->errorOutput = Weak<Text>(error);
    error->Object().SetActive(false);
    modal->pasteButton =
        Weak<Button>(MakeButton("Paste", frame, {380, 110}, {-210, -280}, TermKey{"Paste"}, 30));
    modal->goButton = Weak<Button>(MakeButton("Go", frame, {380, 110}, {210, -280}, TermKey{"GoTo"}, 30));
    return &modal->Object();
}

}  // namespace bluegray
