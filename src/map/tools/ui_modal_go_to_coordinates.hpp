// "Modal - Go to Coordinates": the window where the player types a kingdom number and a position
// inside it, or pastes a coordinate link, and moves the kingdom view there. It changes no game
// state and sends no request.
//
// Points of attention:
// - Every show empties the inputs, puts the player's displayed kingdom in the kingdom input and
//   reads the clipboard once; the paste button is tappable only for coordinate text.
// - The inputs are read with std::from_chars: text that is not a whole number, like an empty input,
//   is answered "EnterValidCoordinates" and the view stays.
// - x is clamped to 0..511 and y to 0..1023 after a paste.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "map/ports/map_windows.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class InputField;
class Text;

namespace go_to_coordinates {

// Whether a text looks like coordinates: enclosed in "~", or starting with "#".
bool IsCoords(std::string_view text);
// The three parts of a pasted link (kingdom, x, y), each none where it is no 32-bit number; none
// at all unless the text splits into exactly three parts at ":".
std::optional<std::array<std::optional<std::int32_t>, 3>> ParsePaste(std::string text);
// A whole number, or none for anything else (empty, signs only, letters, trailing text, overflow).
std::optional<std::int32_t> ParseNumber(std::string_view text);
// An input's text clamped to 0..max as decimal text; an empty or unreadable input gives "0".
std::string Clamped(std::string_view text, std::int32_t max);

}  // namespace go_to_coordinates

class UIModalGoToCoordinates final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = map_screens::GoToCoordinates;

    Weak<InputField> xInput;
    Weak<InputField> yInput;
    Weak<InputField> kingdomInput;
    Weak<Text> errorOutput;
    Weak<Button> pasteButton;
    Weak<Button> goButton;
    Weak<Button> closeButton;

    static SceneObject* Build(SceneObject& parent);

    void GoToCoordinates();
    void CheckMaxCoordinate();
    void GetAndSetCoords();

    const std::string& PasteString() const { return pasteString; }

  protected:
    void Awake() override;
    void OnShow() override;

  private:
    void ShowError();

    std::string pasteString;
    std::int32_t coordKingdom = 0;
    std::int32_t coordX = 0;
    std::int32_t coordY = 0;
};

}  // namespace bluegray
