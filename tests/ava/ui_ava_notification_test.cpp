// The duel's notice layer on stepped frames: banners one after another in their slots with the
// fades between, the countdown line, the band by who occupied a building, the reminder that a new
// one replaces, and a tap that clears the general toasts and fades the layer until the next banner.
#include "ava/ui/ui_ava_notification.hpp"

#include <chrono>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ava/ava_event_kind.hpp"
#include "events/events_answers.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

class UIAvANotificationTest : public testing::SceneTest {
  protected:
    UIAvANotificationTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<>();
        ProvideController();
        notices = BuildAvANotificationLayer(*SceneObject::Create("Map Interface"));
        Steps(1);
    }
    ~UIAvANotificationTest() override { texts::SetTermLookup({}); }

    // The banners under the layer (the template left out), with whether each is shown.
    std::vector<std::pair<std::string, bool>> Banners() const {
        std::vector<std::pair<std::string, bool>> banners;
        for (SceneObject* child : notices->Object().Children()) {
            if (child == notices->_prefab.Get()) continue;
            const auto* item = child->GetComponent<UIAvANotificationItem>();
            banners.emplace_back(item->_title->text, child->ActiveInHierarchy());
        }
        return banners;
    }
    UIAvANotificationItem& Head() const {
        return *notices->Queued().front()->GetComponent<UIAvANotificationItem>();
    }
    float LayerAlpha() const { return notices->Object().GetComponent<CanvasGroup>()->alpha; }

    UIAvANotification* notices = nullptr;
};

using Banner = std::pair<std::string, bool>;

TEST_F(UIAvANotificationTest, BannersTakeTurnsInTheirSlotsWithTheFadesBetween) {
    notices->ShowOneLine("A", 3);
    notices->ShowOneLine("B", 3);
    notices->ShowOneLine("C", 3);
    Steps(1);
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"A", true}, {"B", false}, {"C", false}}));
    Steps(23);  // 2.3 s later
    EXPECT_EQ(notices->Queued().size(), 3u) << "A is still fully shown";
    Steps(1);  // 2.4 s: A starts to fade out
    EXPECT_EQ(notices->Queued().size(), 2u);
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"A", true}, {"B", false}, {"C", false}}));
    Steps(3);  // A's fade is over
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"B", false}, {"C", false}}));
    Steps(2);  // 3 s after A: B
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"B", true}, {"C", false}}));
    Steps(30);
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"C", true}}));
    Steps(30);
    EXPECT_TRUE(Banners().empty());
    EXPECT_TRUE(notices->Queued().empty());
}

TEST_F(UIAvANotificationTest, TheCountdownLineTicksAtOnceThenEverySecond) {
    notices->ShowWithTimer("AvaBattlefieldOpenNotification", 125, 5, false);
    Steps(1);
    UIAvANotificationItem& banner = Head();
    EXPECT_EQ(banner._infoText->text, "02:05");
    Steps(10);
    EXPECT_EQ(banner._infoText->text, "02:04");
    EXPECT_TRUE(banner._bottomInfo->ActiveSelf());
    EXPECT_FLOAT_EQ(notices->DisplayDuration(), 5);
}

TEST_F(UIAvANotificationTest, TheBandAndIconSayWhoOccupiedTheBuilding) {
    struct Case {
        bool byUserAlliance;
        const char* icon;
        Color band;
    };
    const Case cases[] = {{true, "townHall_blue", UIAvANotificationItem::Blue()},
                          {false, "townHall_red", UIAvANotificationItem::Red()}};
    for (const Case& c : cases) {
        notices->StopShowingNotifications();
        notices->ShowBuildingOccupied("AvaBuildingOccupiedNotification", "Town hall", c.icon,
                                      c.byUserAlliance, 3, false);
        Steps(1);
        UIAvANotificationItem& banner = Head();
        EXPECT_EQ(banner._icon->spriteName, c.icon);
        EXPECT_TRUE(banner._icon->Object().ActiveSelf());
        EXPECT_EQ(banner._gradient->color, c.band) << c.icon;
        EXPECT_EQ(banner._infoText->text, "Town hall");
    }
    notices->ShowOneLine("AvaEndedNotificationTitle", 3);
    Steps(31);
    EXPECT_EQ(Head()._gradient->color, UIAvANotificationItem::Yellow());
    EXPECT_FALSE(Head()._bottomInfo->ActiveSelf()) << "one line only";
}

TEST_F(UIAvANotificationTest, ANewReminderReplacesThePendingOne) {
    notices->ScheduleNotification(5);
    notices->ScheduleNotification(2);
    Steps(21);
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"AvaEndingNotification", true}}));
    Steps(60);  // past the first reminder's time
    EXPECT_TRUE(Banners().empty());
}

TEST_F(UIAvANotificationTest, ATapClearsTheToastsAndFadesTheLayerUntilTheNextBanner) {
    UINotification* toasts = UINotification::Instance();
    ASSERT_NE(toasts, nullptr);
    // A blocking banner ignores the tap.
    notices->ShowWithInfo("AvaBuildingsContestedNotification", "Town hall,", 3, true);
    Steps(1);
    toasts->Show("Toast", "text", "icon");
    Head()._button->onClick.Invoke();
    Steps(5);
    EXPECT_FLOAT_EQ(LayerAlpha(), 1);
    EXPECT_FALSE(toasts->Queued().empty());

    notices->StopShowingNotifications();
    notices->ShowOneLine("AvaEndedNotificationTitle", 3);
    Steps(1);
    Head()._button->onClick.Invoke();
    Steps(5);
    EXPECT_FLOAT_EQ(LayerAlpha(), 0);
    EXPECT_TRUE(toasts->Queued().empty()) << "the general toasts stop too";

    notices->ShowOneLine("AvaEndingNotification", 3);
    Steps(30);
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"AvaEndingNotification", true}}));
    EXPECT_FLOAT_EQ(LayerAlpha(), 1) << "the next banner is seen";
}

TEST_F(UIAvANotificationTest, TheDuelsRecordSchedulesTheReminderTheNoticeLeadBeforeTheBattleEnds) {
    // The battle ends at the start plus 60 s; the map data asks for the reminder 50 s before.
    ScopedTestClock clock(std::chrono::sys_days{std::chrono::year{2026} / 12 / 29});
    // The events read the duel's base event, as EventsModule provides them in the program.
    EventsAnswers events;
    testing::ScopedPort<EventKindsPort> eventKinds(events);
    ava::AvAEventKind kind(boost::json::parse(R"({"id": 6, "scope": "ava", "type": "ava",
        "startAt": "2026-12-29T00:00:00.000Z", "claimBy": "2026-12-29T01:00:00.000Z",
        "stages": {"registrationStage": {"duration": 10}, "matchmakingStage": {"duration": 10},
                   "preparationStage": {"duration": 10}, "battleStage": {"battleDuration": 30},
                   "claimByStage": {"duration": 60}},
        "mapData": {"battleEndNotification": 50}})"));
    Steps(99);
    EXPECT_TRUE(Banners().empty());
    Steps(2);
    EXPECT_EQ(Banners(), (std::vector<Banner>{{"AvaEndingNotification", true}}));
}

}  // namespace
}  // namespace bluegray
