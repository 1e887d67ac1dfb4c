// "Modal - Bookmark": the form that saves a map position as a new bookmark or edits a saved one:
// the three category toggles, the name input (12 characters at most) with its characters label and
// the status mark, and the confirm button. Callers show the screen, then call SetBookmarkModal.
//
// Points of attention:
// - The toggles are not set from the category a caller passes: that category is kept only when no
//   toggle is on at confirm.
// - The name is checked at each change (map_bookmarks::NameAccepted); a refused name shows the cross
//   and disables confirm. An empty input submits the placeholder's text, which is the proposed name
//   when there was one.
// - Hiding the form empties the input and puts the placeholder term back.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/state/grid_vector.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class ScaleButton;
class Text;
class Toggle;

// How the popups and the list open the form (the tile popups' bookmark buttons use it).
class UIModalBookmarksSetup {
  public:
    virtual ~UIModalBookmarksSetup() = default;
    virtual void SetBookmarkModal(GridVector position, const std::string& name, std::int32_t category,
                                  std::int32_t slot, bool editMode) = 0;
};

class UIModalBookmarks final : public SimpleTweenScreen, public UIModalBookmarksSetup {
  public:
    static constexpr const char* kScreenName = "Modal - Bookmark";

    Weak<SceneObject> _grid;  // holds the toggles Favorites, Friend, Enemy in this order
    Weak<InputField> _input;
    Weak<Text> _placeholder;
    Weak<Text> _charsLabel;
    Weak<Text> _title;
    Weak<Text> _coordinates;
    Weak<Image> _status;
    Weak<ScaleButton> _confirm;
    Weak<Button> _close;

    static SceneObject* Build(SceneObject& parent);
    // Shows the form and sets it up (the popups' bookmark buttons and the list's edit).
    static void Open(GridVector position, std::string name, std::int32_t category, std::int32_t slot,
                     bool editMode);

    void SetBookmarkModal(GridVector position, const std::string& name, std::int32_t category,
                          std::int32_t slot, bool editMode) override;
    void OnInputChanged(const std::string& text);
    void OnConfirm();

    bool CanSubmit() const { return _canSubmit; }
    std::int32_t Category() const { return _category; }
    std::int32_t Slot() const { return _slot; }
    std::uint64_t Coordinates1D() const { return _coordinates1D; }

  protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    std::vector<Toggle*> Toggles() const;
    void Validate();
    void UpdatePlaceholder();

    std::int32_t _category = 0;
    bool _editMode = false;
    std::uint64_t _coordinates1D = 0;
    std::int32_t _slot = 0;
    bool _canSubmit = false;
};

}  // namespace bluegray
