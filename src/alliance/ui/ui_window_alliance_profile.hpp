// "Alliance Profile": one alliance's flag, name, power and power rank, leader, gift level, members
// against capacity and description, with join or apply, contact leader and see members; rank 4 and 5
// of the shown alliance edit its description in place, the leader also changes its flag. It follows
// the alliance record while shown. Main thread only.
//
// Points of attention:
// - Names, the leader and the description come from the server and are escaped before they are
//   shown; markup typed into the description is stripped before it is counted and saved.
// - The gift level is the player's own alliance's, whichever alliance is shown (the record's is
//   not read).
// - The value rows stand one under another from the top: a hidden power rank leaves no gap.
#pragma once

#include <memory>
#include <string>

#include "alliance/ports/alliance_members_windows.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class InputField;
class Text;

class UIWindowAllianceProfile : public BaseScreen, public UIAllianceProfileSetup {
  public:
    static constexpr const char* kScreenName = alliance_members_screens::AllianceProfile;
    static constexpr int kDescriptionLimit = 300;
    enum class InputFieldState : std::int32_t { Idle = 0, Edit = 1 };

    Weak<Text> _allianceName, _powerLabel, _powerRankLabel, _leaderLabel, _giftLevelLabel, _membersCountLabel,
        _descriptionLabel;
    Weak<Text> _idleWordCountLabel, _editWordCountLabel;
    Weak<Button> _joinButton, _applyButton, _contactLeaderButton, _seeMembersButton, _editDescriptionButton,
        _saveDescriptionButton, _changeFlagButton, _closeButton;
    Weak<SceneObject> _idleState, _editState, _editDescriptionContainer, _powerRankContainer;
    Weak<Image> _flagImage;
    Weak<SceneObject> _verticalLayout;  // the value rows, stacked by RebuildValueRows
    Weak<InputField> _inputField;
    Weak<Text> _inputShown;  // what the editor holds
    std::shared_ptr<Alliance> _alliance;
    std::string _inputText;

    void SetAlliance(std::shared_ptr<Alliance> alliance) override { _alliance = std::move(alliance); }
    void SetView(std::shared_ptr<Alliance> alliance);
    void ResetView();
    void SetButtons();
    void SetAllianceFlagSprite();
    void SetInputFieldState(InputFieldState state);

    void ChangeAllianceFlag();
    void ContactLeader();
    void EditDescription();
    void SaveDescription();
    void JoinAlliance();
    void ApplyToAlliance();
    void OpenMembersView();
    void OnUpdateCharacterCount(const std::string& text);
    void UpdateDescriptionCallback(bool status, const std::string& resultText);

    // The description without the markup of the text rendering (tags between "<" and ">").
    static std::string StripMarkup(const std::string& text);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool IsOwnAlliance() const;
    // Lays the shown value rows out one under another from the top, in their order.
    void RebuildValueRows();
    Subscription allianceUpdates_;
};

}  // namespace bluegray
