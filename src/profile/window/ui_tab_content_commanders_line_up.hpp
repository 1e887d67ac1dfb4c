// The profile window's line-up tab: three commander slots. The owner sets the line-up with "Set"
// (the commander picker opens, every owned commander with those in the line-up marked) and saves it
// with "Save"; a guest sees the shown player's line-up as the server gives it, without the button.
//
// Points of attention:
// - A save with fewer than three commanders asks first; closing the picker after a change asks
//   whether to drop it; a save numbers the filled slots 1, 2, 3 (a gap closes up).
// - The save switches to Idle at once; the own commanders take the positions only on a 200.
// - A guest's fetch is numbered: a reply for an earlier opening is dropped.
// - The filled count is shared by every instance, as the picker's limit reads it.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/state/user.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/window/commander_line_up.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

// One slot of the line-up.
class UILineUpCommander : public Component {
  public:
    static constexpr std::size_t kStars = 6;

    Weak<Image> _picture;
    Weak<SceneObject> _emptySlot;
    Weak<SceneObject> _infoGroup;
    Weak<Text> _rarityText;
    Weak<Text> _nameText;
    Weak<Text> _levelText;
    std::array<Weak<Image>, kStars> _stars;
    bool IsSelected = false;
    std::uint32_t CommanderId = 0;

    // Level or rank -1: the own commander's.
    void SetLineUpCommander(std::uint32_t id, bool filled, std::int32_t level, std::int32_t rank,
                            PlayerSide side);

    static UILineUpCommander* Build(SceneObject& parent, const std::string& name, float x);
};

class UITabContentCommandersLineUp : public Component {
  public:
    enum class ViewType : std::int32_t { Idle = 0, Edit = 1 };

    Weak<Button> _actionButton;
    Weak<Text> _actionCaption;
    Weak<Button> _closePickerButton;
    Weak<Button> _infoButton;
    Weak<Image> _sideFlag;
    std::array<Weak<UILineUpCommander>, profile::kLineUpSlots> _slots;
    ViewType _viewType = ViewType::Idle;
    profile::CommanderLineUp _cachedCommandersList;

    static inline std::int32_t lineUpCommandersCount = 0;
    static bool CanSelectCommander() { return lineUpCommandersCount < 3; }

    void SetViewType(ViewType type);
    void SetUserCommandersLineUp();
    void SetGuestCommandersLineUp(const std::vector<profile::LineUpCommander>& lineUp);
    void OnCommanderSelected(std::uint32_t id, bool selected);
    void OnActionButton();
    void OnClosePicker();
    void Save();
    profile::CommanderLineUp CurrentLineUp() const;

    static UITabContentCommandersLineUp* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CountFilled();
    void ShowPicker(bool shown);
    std::uint64_t generation_ = 0;
};

}  // namespace bluegray
