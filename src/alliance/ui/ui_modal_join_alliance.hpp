// "Modal - Join Alliance": the server's suggestion of an alliance to join, with its leader's
// avatar, a text naming the leader and the alliance, and a button that joins it by its acronym.
// Loaded and set up by the suggestion push ("onAutoInviteAlliance").
//
// Points of attention:
// - The leader's and the alliance's names come from the server and are escaped before they meet
//   the text's markup; absent texts leave empty names, and the modal still shows.
// - Side 0 (no side chosen) shows the neutral avatar.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Text;

class UIModalJoinAlliance final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Join Alliance";

    Weak<Image> avatarImage;
    Weak<Text> joinText;
    Weak<Button> joinAllianceButton;
    Weak<Button> closeButton;

    const std::string& AllianceAcronym() const { return allianceAcronym_; }

    void Setup(std::uint32_t leaderAvatarId, std::uint32_t leaderSide, const std::string& leaderName,
               const std::string& allianceAcronym, const std::string& allianceName);
    void OnJoinAllianceButton();

    static SceneObject* Build(SceneObject& parent);
    // Loads and shows the modal over the current screen and sets it up.
    static void Open(std::uint32_t leaderAvatarId, std::uint32_t leaderSide, std::string leaderName,
                     std::string allianceAcronym, std::string allianceName);

  protected:
    void Awake() override;

  private:
    std::string allianceAcronym_;
};

}  // namespace bluegray
