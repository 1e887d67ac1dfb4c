// The user menu's invite: an officer (rank 4 or 5) invites an untagged player through the
// alliance; anyone else's menu offers no invite. Joining and applying go to the shown player's
// alliance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "alliance/ports/alliance_invitation_port.hpp"
#include "chat/ui/user_menu/ui_modal_user_menu.hpp"
#include "map/ports/map_alliance_port.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// Keeps the invited ids in call order, so a test can compare the whole list: one id after an
// accepted tap, an empty list when there was no invite.
struct InviteRecorder final : MapAlliancePort {
    std::vector<std::uint64_t> invited;
    void InviteToAlliance(std::uint64_t userId) override { invited.push_back(userId); }
};

struct MembershipRecorder final : AllianceInvitationPort {
    std::vector<std::pair<std::string, std::int32_t>> asked;
    void PlayerAllianceActions(const std::string& action, std::int32_t allianceId) override {
        asked.emplace_back(action, allianceId);
    }
    // Joins go into the same list as the named actions, under the word "join", so one comparison
    // checks what was asked, for which alliance and in what order.
    void JoinAlliance(std::int32_t allianceId) override { asked.emplace_back("join", allianceId); }
};

// The ports are members with initialisers, so they are in place before the constructor's body
// builds the menu. Each recorder is declared ahead of the port made from it, and so outlives it.
class UserMenuInviteTest : public testing::SceneTest {
  protected:
    UserMenuInviteTest() {
        auto user = std::make_shared<User>();
        user->Id = 1001;
        user->AllianceId = 7;
        user->AllianceAcronym = "ABC";
        Game::Instance().m_User = user;
        // Built inactive, as the main scene builds its screens: the menu wakes with its parts.
        SceneObject* host = SceneObject::Create("Host");
        host->SetActive(false);
        SceneObject* root = chat::UIModalUserMenu::Build(*host);
        host->SetActive(true);
        menu = root->GetComponent<chat::UIModalUserMenu>();
    }
    // The game instance outlives the fixture; without this the next test would start with this
    // one's user.
    ~UserMenuInviteTest() override { Game::Instance().m_User = nullptr; }

    InviteRecorder recorder;
    testing::ScopedPort<MapAlliancePort> port{recorder};
    MembershipRecorder membership;
    testing::ScopedPort<AllianceInvitationPort> membershipPort{membership};
    chat::UIModalUserMenu* menu = nullptr;
};

TEST_F(UserMenuInviteTest, AnOfficerInvitesAnUntaggedPlayerThroughTheAlliance) {
    // Rank and tag each refuse on their own: rank 3 fails with no tag, and rank 5 fails once the
    // player is tagged "XYZ".
    const struct {
        std::int32_t rank;
        const char* tag;
        bool invites;
    } kCases[] = {{4, "", true}, {5, "", true}, {3, "", false}, {5, "XYZ", false}};
    for (const auto& c : kCases) {
        // One recorder serves all cases; uncleared, the second case would find 2002 twice.
        recorder.invited.clear();
        Game::Instance().m_User->AllianceRank = c.rank;
        chat::UserMenuData data;
        data.UserId = 2002;
        data.UserName = "Neighbour";
        data.AllianceAcronym = c.tag;
        menu->Set(data);
        Button* invite = menu->_invite.Get();
        ASSERT_NE(invite, nullptr);
        EXPECT_EQ(invite->interactable, c.invites) << c.rank << " " << c.tag;
        // Invoke calls the listeners directly, so the test looks at interactable first, as a tap
        // would.
        if (invite->interactable) invite->onClick.Invoke();
        EXPECT_EQ(recorder.invited,
                  c.invites ? std::vector<std::uint64_t>{2002} : std::vector<std::uint64_t>{})
            << c.rank << " " << c.tag;
    }
}

TEST_F(UserMenuInviteTest, JoiningAndApplyingGoToTheShownPlayersAlliance) {
    chat::UserMenuData data;
    data.UserId = 3003;
    data.UserName = "Ranger";
    data.AllianceAcronym = "RNG";
    // Differs from the viewer's own alliance 7, so sending the wrong one of the two would show in
    // the list.
    data.AllianceId = 9;
    menu->Set(data);
    menu->JoinAlliance();
    menu->ApplyToAlliance();
    EXPECT_EQ(membership.asked,
              (std::vector<std::pair<std::string, std::int32_t>>{{"join", 9}, {"apply", 9}}));
}

}  // namespace
}  // namespace bluegray
