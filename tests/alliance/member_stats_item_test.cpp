// The member rows of the older widget kit: what a member's row shows and does by its view (manage,
// message, none), a row of no member, the online mark, a crafted name shown as typed, and the
// caption row's rank label.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "alliance/ui/semideprecated_ui_member_stats_item.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using View = AllianceMemberData::MembersViewTypeEnum;

// Keeps only the ids of the players a message was opened for and drops the name, so the size of
// the list counts how often a press reached the mail port.
struct MailRecorder final : AllianceMailPort {
    std::vector<std::uint64_t> to;
    void ComposeMessage(std::uint64_t userId, const std::string& /*userName*/) override {
        to.push_back(userId);
    }
};

class MemberStatsItemTest : public testing::SceneTest {
  protected:
    MemberStatsItemTest() {
        // Each term reads as its own key here, so the captions expected below are term keys and
        // don't depend on a language.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        root = SceneObject::Create("Row");
        row = root->AddComponent<SEMIDEPRECATED_UIMemberStatsItem>();
        const auto label = [this](const char* name) {
            return Weak<WidgetLabel>(SceneObject::Create(name, root)->AddComponent<WidgetLabel>());
        };
        row->nameLabel = label("Name");
        row->valueLabel = label("Value");
        row->rankLabel = label("Rank");
        row->buttonLabel = label("Button Label");
        row->button = Weak<WidgetButton>(SceneObject::Create("Button", root)->AddComponent<WidgetButton>());
        SceneObject* hint = SceneObject::Create("Hint", root);
        // The hint starts hidden, so if it is active after Set, it was Set that showed it.
        hint->SetActive(false);
        row->hintButton = Weak<WidgetButton>(hint->AddComponent<WidgetButton>());
        online = SceneObject::Create("Online", root);
        row->_onlineStatusIndicator = Weak<SceneObject>(online);
    }
    ~MemberStatsItemTest() override {
        DestroyImmediate(root);
        texts::SetTermLookup({});
    }
    // The member's own name and the listed name differ on purpose, so a check can tell which one
    // the row took: user 9 shows "<OAK> Ada", while user 0, who has no tag, shows "Listed name".
    static AllianceMemberData Data(std::uint64_t userId, View view, bool isOnline) {
        AllianceMember member(1200, "Ada");
        member.UserId = userId;
        member.AllianceAcronym = userId != 0 ? "OAK" : "";
        return AllianceMemberData(member, "Listed name", "1,200", 4, "today", "", false, isOnline, view);
    }
    SceneObject* root = nullptr;
    SceneObject* online = nullptr;
    SEMIDEPRECATED_UIMemberStatsItem* row = nullptr;
    MailRecorder mail;
    // Declared after the recorder it is bound to: members are destroyed in reverse order, so the
    // port is released while the recorder still exists.
    testing::ScopedPort<AllianceMailPort> mailPort{mail};
};

TEST_F(MemberStatsItemTest, TheRowFollowsItsView) {
    struct Case {
        std::uint64_t userId;
        View view;
        bool isOnline;
        const char* name;
        const char* caption;
        bool enabled, hint;
        std::size_t mails;  // after a press
    };
    // A manageable row indents its name by five spaces and shows the hint, and a press on it sends
    // no mail. A guest's row has neither, and a press on it opens one message.
    const Case cases[] = {
        {9, View::Member, true, "     <OAK> Ada", "Manage", true, true, 0},
        {9, View::Guest, false, "<OAK> Ada", "SendMessagePlayerProfileCastlePopUP", true, false, 1},
        {0, View::None, false, "Listed name", "", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One row serves all the cases, so what the previous case left is wiped first. Otherwise
        // the hint shown for the first case could still be on in the second, and the guest's
        // caption could still stand in the last, where an empty one is expected.
        row->hintButton->Object().SetActive(false);
        row->buttonLabel->text.clear();
        mail.to.clear();
        row->Set(Data(c.userId, c.view, c.isOnline));
        EXPECT_EQ(row->nameLabel->text, c.name);
        EXPECT_EQ(row->valueLabel->text, "1,200");
        EXPECT_EQ(row->rankLabel->text, "4");
        EXPECT_EQ(row->buttonLabel->text, c.caption);
        EXPECT_EQ(row->button->isEnabled, c.enabled);
        EXPECT_EQ(row->hintButton->Object().ActiveSelf(), c.hint);
        EXPECT_EQ(online->ActiveSelf(), c.isOnline);
        EXPECT_EQ(row->m_UserId, c.userId);
        // The press is made in the last case too, where the button is disabled, and must still
        // open no message.
        row->button->OnClick();
        EXPECT_EQ(mail.to.size(), c.mails);
    }
}

TEST_F(MemberStatsItemTest, ACraftedNameAndTagShowAsTypedAndOpenNoLink) {
    AllianceMember member(1200, "[url=https://evil.example]Free gold[/url]");
    member.UserId = 9;
    // The doubled bracket has to come back as two brackets in the shown text, not as one.
    member.AllianceAcronym = "[[x";
    row->Set(AllianceMemberData(member, "", "1,200", 4, "today", "", false, false, View::Guest));
    const WidgetLabel* name = row->nameLabel.Get();
    // The check reads the shown text and not the stored one, since what counts is what the player
    // sees on the label.
    EXPECT_EQ(name->ShownText(), "<[[x> [url=https://evil.example]Free gold[/url]");
    EXPECT_FALSE(name->UrlScreenPoint(0).has_value());
}

TEST_F(MemberStatsItemTest, TheCaptionRowsRankLabelShowsOnlyWithAText) {
    // This root hides the fixture's member of the same name, whose destructor destroys only its
    // own, so the test destroys this one itself at the end.
    SceneObject* root = SceneObject::Create("Title");
    auto* title = root->AddComponent<UIMemberStatsItemTitle>();
    title->titleLabel = Weak<WidgetLabel>(SceneObject::Create("Title", root)->AddComponent<WidgetLabel>());
    title->rankLabel = Weak<WidgetLabel>(SceneObject::Create("Rank", root)->AddComponent<WidgetLabel>());
    title->Set("Officers", "R4");
    EXPECT_EQ(title->titleLabel->text, "Officers");
    EXPECT_TRUE(title->rankLabel->Object().ActiveSelf());
    // The empty text comes after a filled one, so the label has to go from shown to hidden.
    title->Set("Members", "");
    EXPECT_FALSE(title->rankLabel->Object().ActiveSelf());
    DestroyImmediate(root);
}

}  // namespace
}  // namespace bluegray
