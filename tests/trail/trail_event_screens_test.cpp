// The trail screen's event presentation against a fake game server: the reached event's choices
// (their entrance cascade, the one-member choices left out), a choice's lost day, a refused
// choice, the outcome with Continue, the event that closes without one, and the covers' rules;
// with the small rules of the header and the destination card as tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/format/date_format.hpp"
#include "platform/assets/sprite_atlas_manager.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/resources_helper.hpp"
#include "trail/ui/ui_component_destination_card.hpp"
#include "trail/ui/ui_component_event_choice_button.hpp"
#include "trail/ui/ui_component_event_choices.hpp"
#include "trail/ui/ui_component_event_details.hpp"
#include "trail/ui/ui_component_header.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"
#include "trail/ui/veld_ui_view.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;
using Section = UIComponentOutcomeOverlay::Section;

TEST(TrailHeaderRulesTest, ThePointerEndsAtTheAngleOfTheDailyPaceAndRestsForAnUnknownOne) {
    const std::vector<std::pair<int, float>> cases = {{8, 80}, {12, 133}, {16, 159}, {0, 0}, {10, 0}};
    for (const auto& [pace, angle] : cases)
        EXPECT_EQ(UIComponentHeader::PointerRotationEndPosition(pace), angle) << pace;
    EXPECT_EQ(UIComponentHeader::DayShare(4, 8), 0.5f);
    EXPECT_EQ(UIComponentHeader::DayShare(12, 8), 1.0f);
    EXPECT_EQ(UIComponentHeader::DayShare(3, 0), 0.0f) << "a pace of 0 divides nothing";
}

TEST(TrailHeaderRulesTest, TextsOfTheCardTheDateAndTheAvatar) {
    EXPECT_EQ(UIComponentDestinationCard::TotalDistanceText(1234), "Total distance on trail: 1,234 Miles");
    EXPECT_EQ(UIComponentDestinationCard::MilesText(7), "7 Miles");
    const JsonNode date("1863-04-01 06:00:00");
    EXPECT_EQ(UIComponentOutcomeOverlay::FormatDate(Utils::GetDateValue(&date).value()), "Apr 01, 1863");
    EXPECT_EQ(UIComponentEventChoiceButton::AvatarSprite(3), "character_3_avatar");
}

// One mile a second. Event 9: a party choice, a one-member choice and a party choice that costs a
// day; event 11 closes without an outcome.
constexpr std::string_view kEventsConfig = R"({
  "clientConfig": {"dayDuration": 24},
  "trails": {"first": {"id": 1, "name": "main trail", "miles": 40, "mph": "1"}},
  "events": {"9": {"id": 9, "category": 1, "target": 1,
                   "choices": [{"id": 1, "actor": 1}, {"id": 2, "actor": 2},
                               {"id": 3, "actor": 1, "outcome": {"1": {"hours": [24, 30]}}}]},
             "11": {"id": 11, "category": 1, "target": 1, "choices": [{"id": 1, "actor": 1}]},
             "8": {"id": 8, "category": 1, "target": 1, "choices": [{"id": 1, "actor": 1}]}}
})";

// The trail record with its event `eventId` at `eventMiles`, happened to member 1, the only one.
std::string EventReply(int miles, int eventId, int eventMiles) {
    return R"({"code": 200, "msg": {"trail": {"id": 5, "type": 1, "pace": 8, "miles": )" +
           std::to_string(miles) +
           R"(, "state": {"characters": {"1": {"id": 1, "name": "Eliza"}},
           "landmark": {"id": 3, "miles": 30}, "items": {"1": 10, "3": 10},
           "event": {"id": )" +
           std::to_string(eventId) + R"(, "miles": )" + std::to_string(eventMiles) +
           R"(, "hours": 2, "targetId": 1}}}}})";
}

class TrailEventScreensTest : public testing::SceneTest {
  protected:
    TrailEventScreensTest() {
        Connect();
        VeldtrekManager::NetworkTimeQuery = [] {};
        session = SceneObject::Create("PomeloManager")->AddComponent<PomeloManager>();
    }
    ~TrailEventScreensTest() override { VeldtrekManager::NetworkTimeQuery = {}; }

    // The trail scene's controller and screens, the trail started with `eventId` two miles ahead,
    // walked to it until its choices show.
    void ReachEvent(int eventId) {
        manager = SceneObject::Create("VeldtrekManager")->AddComponent<VeldtrekManager>();
        SceneObject* canvas = SceneObject::Create("VT Canvas");
        canvas->AddComponent<RectTransform>();
        // Built switched off and then switched on, as the scene's screens are: each part wakes with
        // its references set.
        canvas->SetActive(false);
        VeldUIView::Build(*canvas);
        UIComponentOutcomeOverlay::Build(*canvas);
        canvas->SetActive(true);
        Steps(1);
        session->VeldConfigData.SetValueAndForceNotify(TrailJson(kEventsConfig));
        session->VeldInitData.SetValueAndForceNotify(TrailJson(R"({"trails": [], "castleLevel": 5})"));
        Steps(1);
        Answer(TrailRequests::StartTrailRoute, EventReply(0, eventId, 2));
        for (int i = 0; i < 100 && !ChoicesIn(); ++i) Steps(1);
    }
    static UIComponentOutcomeOverlay* Overlay() { return ServiceLocator::Get<UIComponentOutcomeOverlay>(); }
    static UIComponentEventChoices* Choices() { return ServiceLocator::Get<UIComponentEventChoices>(); }
    static bool ChoicesIn() {
        const UIComponentEventChoices* choices = Choices();
        return choices->_canvasGroup.Get()->alpha > 0.99f && !choices->Buttons().empty();
    }
    static std::string Description() {
        return ServiceLocator::Get<UIComponentEventDetails>()->_eventDescription.Get()->FullText();
    }
    static void Press(UIComponentEventChoiceButton* button) { button->Button()->onClick.Invoke(); }

    testing::FreshTrailModel fresh_;
    GameData& data = GameData::Instance();
    PomeloManager* session = nullptr;
    VeldtrekManager* manager = nullptr;
};

// The date dial against the walking party: pace 8 at 1 mph and half a second an in-game hour is a
// travel day of 4 s, over which the pointer turns from 0 to 80 degrees and the dial to 180.
TEST_F(TrailEventScreensTest, ThePointerAndTheDialTurnThroughTheTravelDayAndStopForEachFlag) {
    data.ClientConfig.InGameHourToSeconds = 0.5f;
    data.ActiveTrail =
        std::make_shared<ActiveTrail>(TrailJson(R"({"id": 5, "type": 1, "pace": 8, "miles": 0})"));
    data.ActiveTrail->Mph = 1;
    EXPECT_EQ(UIComponentHeader::TravelDaySeconds(1, 8, 0.5f), 4.0f);
    data.ActiveTrail->DailyPace = PaceTypeDefinition::Fast;

    // The day's arc comes from the trail's interface atlas, bound late as the scene loads.
    SpriteAtlasManager::Instance().Clear();
    ResourcesHelper::RegisterAtlases();
    ResourcesHelper::Build();
    SpriteAtlasManager::Instance().RequestLateAtlases();
    Steps(2);
    SceneObject* canvas = SceneObject::Create("VT Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->SetActive(false);
    auto* header = UIComponentHeader::Build(*canvas)->GetComponent<UIComponentHeader>();
    canvas->SetActive(true);
    EXPECT_EQ(header->_pathImage.Get()->spriteName, "path_12h") << "the day's arc of the pace";
    data.ActiveTrail->DailyPace = PaceTypeDefinition::Normal;
    const auto seconds = [this](int whole) { Steps(whole * 10); };
    const auto expectAngles = [header](float pointer, float dial, const char* when) {
        EXPECT_NEAR(header->_pointerAngle, pointer, 1.0f) << when;
        EXPECT_NEAR(header->_sunMoonAngle, dial, 1.5f) << when;
        EXPECT_NEAR(header->_positionPointer.Get()->localRotation.z, Quaternion::AboutZ(pointer).z, 0.02f)
            << when << ": the pointer is drawn turned";
    };
    expectAngles(0, 0, "at rest while the event is completed");
    data.SetIsEventCompleted(false);
    seconds(2);
    expectAngles(40, 90, "half the travel day");
    data.SetIsTrailPaused(true);
    seconds(1);
    expectAngles(40, 90, "paused: both stop where they stand");
    data.SetIsTrailPaused(false);
    seconds(1);
    expectAngles(20, 45, "a full travel day again from the hour walked");
    data.SetIsDayChanged(true);
    seconds(1);
    EXPECT_NEAR(header->_sunMoonAngle, 200, 0.01f) << "a new day sets the dial";
    EXPECT_NEAR(header->_pointerAngle, 0, 0.01f) << "and stops the pointer";
    data.SetIsDayChanged(false);
    seconds(1);
    expectAngles(20, 45, "the day-changed flag cleared: turning again from the hour walked");
    data.SetIsEventCompleted(true);
    seconds(1);
    expectAngles(20, 45, "a completed event stops both");
    data.SetIsEventCompleted(false);
    seconds(5);
    expectAngles(80, 180, "the day's end");
    EXPECT_FALSE(header->_rotateTween.has_value()) << "an ended rotation ends both";
    EXPECT_FALSE(header->_sunRotateTween.has_value());
}

// A new day makes the day label flash three times and come back to full; a date set on any
// other day leaves it alone.
TEST_F(TrailEventScreensTest, TheDayLabelFlashesThreeTimesOnANewDay) {
    data.ActiveTrail =
        std::make_shared<ActiveTrail>(TrailJson(R"({"id": 5, "type": 1, "pace": 8, "miles": 0})"));
    // The day's arc comes from the trail's interface atlas, bound late as the scene loads.
    SpriteAtlasManager::Instance().Clear();
    ResourcesHelper::RegisterAtlases();
    ResourcesHelper::Build();
    SpriteAtlasManager::Instance().RequestLateAtlases();
    Steps(2);
    SceneObject* canvas = SceneObject::Create("VT Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->SetActive(false);
    auto* header = UIComponentHeader::Build(*canvas)->GetComponent<UIComponentHeader>();
    canvas->SetActive(true);
    const Text& day = *header->_dayLabel.Get();
    header->SetDate();
    Steps(5);
    EXPECT_EQ(day.color.a, 1) << "no new day, no flash";

    data.SetIsDayChanged(true);
    // Tenths of a second from the new day, and the alpha then: down, up, down, up to stay.
    const std::vector<std::pair<int, float>> cases = {
        {4, 0.1f}, {8, 1.0f}, {12, 0.1f}, {16, 1.0f}, {30, 1.0f}};
    int at = 0;
    for (const auto& [tenths, alpha] : cases) {
        Steps(tenths - at);
        at = tenths;
        EXPECT_NEAR(day.color.a, alpha, 0.06f) << tenths;
    }
}

TEST_F(TrailEventScreensTest, TheReachedEventTypesItsDescriptionThenItsChoicesEnterInTheirPlacesOfTheList) {
    ReachEvent(9);
    ASSERT_TRUE(ChoicesIn());
    EXPECT_EQ(Description(), data.ActiveEvent->Description);
    EXPECT_TRUE(Overlay()->_topVisible);
    EXPECT_TRUE(Overlay()->_bottomVisible);
    // The one-member choice is left out (its member is the only one); the third keeps its place.
    std::vector<std::pair<int, float>> shown;
    for (const UIComponentEventChoiceButton* button : Choices()->Buttons())
        shown.emplace_back(button->_choice->Id, button->_entranceDelay);
    EXPECT_EQ(shown, (std::vector<std::pair<int, float>>{{1, 0.0f}, {3, 0.2f}}));
}

TEST_F(TrailEventScreensTest, AChoiceIsSentAtOnceUnlessItCostsADayWhichTakesTwoSecondsFirst) {
    ReachEvent(9);
    // Choice 1 (no day lost; refused, so the choices come back), then choice 3 (a day lost): the
    // tenths of a second from the press to the request.
    const std::vector<std::pair<std::size_t, int>> cases = {{0, 1}, {1, 20}};
    for (const auto& [button, tenths] : cases) {
        ASSERT_TRUE(ChoicesIn()) << button;
        const std::size_t before = Sent(TrailRequests::ChooseOptionRoute).size();
        Press(Choices()->Buttons().at(button));
        Steps(tenths - 1);
        EXPECT_EQ(Sent(TrailRequests::ChooseOptionRoute).size(), before) << button << ": not yet";
        EXPECT_EQ(data.IsDayChanged(), tenths > 1) << button << ": the lost day shows while it lasts";
        Steps(4);
        EXPECT_EQ(Sent(TrailRequests::ChooseOptionRoute).size(), before + 1) << button;
        EXPECT_FALSE(data.IsDayChanged());
        Answer(TrailRequests::ChooseOptionRoute, R"({"code": 500})");
        Steps(8);
    }
}

TEST_F(TrailEventScreensTest, WithTheDevelopersAutoPlayTheFirstChoicePressesItself) {
    // Without the switch no choice goes by itself (the tests above press each one).
    UIComponentDestinationCard::IsAutoPlayEnabled = true;
    struct Off {
        ~Off() { UIComponentDestinationCard::IsAutoPlayEnabled = false; }
    } off;
    ReachEvent(9);
    Steps(10);
    ASSERT_EQ(Sent(TrailRequests::ChooseOptionRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(TrailRequests::ChooseOptionRoute).back().body),
              R"({"trailType":1,"eventType":9,"option":1})");
}

TEST_F(TrailEventScreensTest, ARefusedChoiceBringsTheChoicesBackWithANotice) {
    ReachEvent(9);
    const auto reached = data.ActiveEvent;
    Press(Choices()->Buttons().at(0));
    Steps(2);
    EXPECT_FALSE(ChoicesIn()) << "the panel slides out";
    Answer(TrailRequests::ChooseOptionRoute, R"({"code": 500})");
    Steps(8);
    EXPECT_TRUE(ChoicesIn());
    EXPECT_EQ(data.ActiveEvent, reached);
    EXPECT_TRUE(Overlay()->_refusedNotice.Get()->Object().ActiveSelf());
    EXPECT_FALSE(reached->CurrentChoice.has_value());
}

TEST_F(TrailEventScreensTest, TheOutcomeIsTypedInPlaceOfTheDescriptionAndContinueMovesTheTrailOn) {
    ReachEvent(9);
    Press(Choices()->Buttons().at(0));
    Steps(2);
    Answer(TrailRequests::ChooseOptionRoute, EventReply(2, 8, 4));
    for (int i = 0; i < 60 && Choices()->Buttons().front()->Object().Name() != "Continue"; ++i) Steps(1);
    Steps(6);
    ASSERT_EQ(Choices()->Buttons().size(), 1u);
    UIComponentEventChoiceButton* proceed = Choices()->Buttons().front();
    EXPECT_EQ(proceed->Object().Name(), "Continue");
    EXPECT_EQ(Description(),
              VeldtrekManager::OutcomeText(*data.ActiveEvent, data.ActiveEvent->Choices.at(0), nullptr));
    EXPECT_EQ(data.ActiveEvent->Id, 9) << "the trail waits for the player";
    EXPECT_TRUE(Overlay()->IsOutcomeDisplayed);
    Press(proceed);
    for (int i = 0; i < 30 && data.ActiveEvent->Id == 9; ++i) Steps(1);
    EXPECT_EQ(data.ActiveEvent->Id, 8);
    EXPECT_FALSE(Overlay()->IsOutcomeDisplayed);
    EXPECT_FALSE(Overlay()->_topVisible);
    EXPECT_FALSE(Overlay()->_bottomVisible);
}

TEST_F(TrailEventScreensTest, TheEventWithoutAnOutcomeClosesAtOnce) {
    ReachEvent(11);
    Press(Choices()->Buttons().at(0));
    Steps(2);
    Answer(TrailRequests::ChooseOptionRoute, EventReply(2, 8, 4));
    Steps(3);
    EXPECT_EQ(data.ActiveEvent->Id, 8) << "no Continue to wait for";
    for (const UIComponentEventChoiceButton* button : Choices()->Buttons())
        EXPECT_NE(button->Object().Name(), "Continue");
    Steps(10);
    EXPECT_FALSE(Overlay()->_topVisible);
}

TEST_F(TrailEventScreensTest, OpeningBothCoversWhileTheTopIsOpenDoesNothingAndClosingAClosedTopNeither) {
    ReachEvent(9);
    UIComponentOutcomeOverlay* overlay = Overlay();
    overlay->Hide(0, Section::Bottom, false, false);
    Steps(10);
    ASSERT_TRUE(overlay->_topVisible);
    ASSERT_FALSE(overlay->_bottomVisible);
    overlay->Show(0, Section::Both);
    Steps(10);
    EXPECT_FALSE(overlay->_bottomVisible) << "the whole request goes with the open top";
    overlay->Show(0, Section::Bottom);
    overlay->Hide(0, Section::Top, false, false);
    Steps(10);
    ASSERT_FALSE(overlay->_topVisible);
    ASSERT_TRUE(overlay->_bottomVisible);
    overlay->Hide(0, Section::Both, false, false);
    Steps(10);
    EXPECT_TRUE(overlay->_bottomVisible) << "the whole request goes with the closed top";
    const Color cover = overlay->_bottomCover.Get()->color;
    EXPECT_NEAR(cover.r, UIComponentOutcomeOverlay::kCoverColor.r, 1e-3);
    EXPECT_NEAR(cover.a, overlay->_overlayAlpha, 1e-3);
    EXPECT_EQ(overlay->_bottomCover.Get()->GetComponent<RectTransform>()->sizeDelta.y,
              UIComponentOutcomeOverlay::kBottomCoverHeight);
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
