// The two blocked-player panels in a main scene: their rows from the controller's table (tag and
// name escaped, with and without a blank after the tag), their empty state, and how each follows an
// unblock while it shows.
#include "mail/ui/ui_blocked_users.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "mail/mail_fixture.hpp"
#include "mail/mail_module.hpp"
#include "model/state/blocked_user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

// Gives each test a main scene with the mail module and a controller whose blockedUsers table
// feeds both panels. A test fills the table, builds the two panels on the same host and then
// activates them, because a panel takes its state from the table when it is shown.
class BlockedUsersTest : public testing::SceneTest {
  protected:
    BlockedUsersTest() {
        BuildScene<MailModule>();
        controller = MakeController();
        Steps(2);
        host = SceneObject::Create("Chat Settings");
    }
    // Writes straight to the table and raises no event, so it stands for a player who was blocked
    // before the panels were shown. The id serves as the key and is also stored in the entry.
    void Block(std::uint64_t id, const std::string& acronym, const std::string& name) {
        controller->blockedUsers.Set(id, std::make_shared<BlockedUser>(acronym, name, id));
    }
    // The texts of the rows a panel shows, in their order.
    static std::vector<std::string> RowTexts(SceneObject* rows) {
        // Two row components are looked for so that one helper can read either panel. A child with
        // neither adds no text, so an empty result means no player rows, not that the container
        // has no children.
        std::vector<std::string> texts;
        for (SceneObject* child : rows->Children()) {
            if (const auto* row = child->GetComponent<UIComponentDynamicValuesRow>())
                texts.push_back(row->_itemName.Get()->text);
            if (const auto* row = child->GetComponent<UIBlockedUser>())
                texts.push_back(row->userName.Get()->text);
        }
        return texts;
    }

    // Members are initialised before the constructor's body runs, so these texts are in place when
    // the scene is built.
    testing::MailTerms terms{{{"UnblockUser", "Unblock"}, {"NoBlockedUsers", "No one is blocked"}}};
    GameManager* controller = nullptr;
    SceneObject* host = nullptr;
};

TEST_F(BlockedUsersTest, BothPanelsListTheBlockedPlayersWithTheirEscapedTags) {
    Block(7, "RNG", "Ranger");
    // With an empty tag the row starts with the name and gets no brackets. Each "<" of the name is
    // wrapped in noparse, so "<b>" shows as typed and does not turn the text bold.
    Block(8, "", "<b>Marshal</b>");
    UIModalBlockedUsers* canvas = UIModalBlockedUsers::Build(*host);
    UIBlockedUsers* older = UIBlockedUsers::Build(*host);
    canvas->Object().SetActive(true);
    older->Object().SetActive(true);
    Steps(1);

    EXPECT_EQ(RowTexts(&canvas->_scroller.Get()->content.Get()->Object()),
              (std::vector<std::string>{"<noparse><</noparse>RNG> Ranger",
                                        "<noparse><</noparse>b>Marshal<noparse><</noparse>/b>"}));
    EXPECT_EQ(RowTexts(older->grid.Get()),
              (std::vector<std::string>{"<noparse><</noparse>RNG>Ranger",
                                        "<noparse><</noparse>b>Marshal<noparse><</noparse>/b>"}));
    EXPECT_FALSE(canvas->_noBlockedUsers.Get()->ActiveSelf());
    EXPECT_FALSE(older->noBlockedUsersStatus.Get()->ActiveSelf());
}

TEST_F(BlockedUsersTest, AnUnblockTakesTheRowAndOnlyTheCanvasPanelShowsItsEmptyStateAtOnce) {
    Block(7, "RNG", "Ranger");
    UIModalBlockedUsers* canvas = UIModalBlockedUsers::Build(*host);
    UIBlockedUsers* older = UIBlockedUsers::Build(*host);
    canvas->Object().SetActive(true);
    older->Object().SetActive(true);
    Steps(1);

    // The player leaves the table before the event is raised, so a handler that reads the table
    // already finds it empty.
    controller->blockedUsers.Erase(7);
    GameManager::UnblockUserEvent.Invoke(7);
    Steps(1);
    EXPECT_TRUE(RowTexts(&canvas->_scroller.Get()->content.Get()->Object()).empty());
    EXPECT_TRUE(RowTexts(older->grid.Get()).empty());
    EXPECT_TRUE(canvas->_noBlockedUsers.Get()->ActiveSelf());
    EXPECT_FALSE(older->noBlockedUsersStatus.Get()->ActiveSelf()) << "until the panel shows again";

    // Hiding and showing the panel makes it look at the table again, which is when its empty state
    // appears.
    older->Object().SetActive(false);
    older->Object().SetActive(true);
    EXPECT_TRUE(older->noBlockedUsersStatus.Get()->ActiveSelf());
}

TEST_F(BlockedUsersTest, WithNoOneBlockedBothPanelsShowTheirEmptyState) {
    UIModalBlockedUsers* canvas = UIModalBlockedUsers::Build(*host);
    UIBlockedUsers* older = UIBlockedUsers::Build(*host);
    canvas->Object().SetActive(true);
    older->Object().SetActive(true);
    // No step is run before these checks: activating the panel is enough to set its empty state.
    EXPECT_TRUE(canvas->_noBlockedUsers.Get()->ActiveSelf());
    EXPECT_TRUE(older->noBlockedUsersStatus.Get()->ActiveSelf());
    EXPECT_TRUE(RowTexts(older->grid.Get()).empty());
}

}  // namespace
}  // namespace bluegray
