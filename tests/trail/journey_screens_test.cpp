// The journey window's texts and pending choice, the video's skip and subtitles, and the message
// modal's variants, on their own scene objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/journey/intro_message.hpp"
#include "trail/journey/journey_management.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/trail_fixture.hpp"

namespace bluegray {
namespace {

using ZOLT::Veldtrek::ActiveTrail;
using ZOLT::Veldtrek::GameData;
using ZOLT::Veldtrek::JourneyTexts;
using ZOLT::Veldtrek::UIComponentVideoPlayer;
using ZOLT::Veldtrek::UIModalIntroMessage;
using ZOLT::Veldtrek::UIModalJourneyManagement;
using VideoType = UIComponentVideoPlayer::VideoType;

// Every test here builds its widgets on fresh scene objects, drives them through their own methods
// and button events, and reads the resulting fields back. Time passes only through Steps, where
// one step is a tenth of a second, so waits are written as step counts. The tests share the
// GameData singleton, the stored settings and the term lookup. A trail the code under test should
// see must therefore be placed in GameData before the widget is opened or set.
class JourneyScreensTest : public testing::SceneTest {
  protected:
    JourneyScreensTest() {
        // Known terms come back as words and unknown ones as their own key. Assertions can thus
        // name a key such as VeldtrekStartTitle where a real text would stand, and a subtitle key
        // that comes back unchanged counts as a second without a line.
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "Hours") return std::string("Hours");
            if (key == "Day") return std::string("Day");
            if (key == "VeldIntroSubtitleS2") return std::string("line two");
            if (key == "VeldOutroSubtitleS1") return std::string("outro one");
            return std::string(key);
        });
    }
    // The lookup is set through a free function and outlives the fixture, so it is emptied here;
    // otherwise these fake words would reach tests that run later in the same process.
    ~JourneyScreensTest() override { texts::SetTermLookup({}); }

    // A trail walking at `pace` hours a day on `rations` pounds.
    void Trail(int pace, int rations) {
        // Trail(8, 3) parses {"id": 5, "type": 1, "pace": 8, "rations": 3, "miles": 4}. The shared
        // pointer is replaced as a whole, so a widget opened earlier may have read the previous
        // trail; call this before opening one.
        data.ActiveTrail = std::make_shared<ActiveTrail>(
            testing::TrailJson(R"({"id": 5, "type": 1, "pace": )" + std::to_string(pace) +
                               R"(, "rations": )" + std::to_string(rations) + R"(, "miles": 4})"));
    }
    // Each call makes another canvas and another window, so a test that reopens its window must
    // keep the pointer. The window comes back built but not opened, which leaves the caller time
    // to set the trail.
    UIModalJourneyManagement* Window() {
        SceneObject* canvas = SceneObject::Create("VT Canvas");
        canvas->AddComponent<RectTransform>();
        return UIModalJourneyManagement::Build(*canvas)->GetComponent<UIModalJourneyManagement>();
    }
    static bool ApplyActive(UIModalJourneyManagement& window) { return window._applyButton->interactable; }
    // The box is the parent of the text, and it is the box that is switched on and off, so the
    // text's own active flag would not tell whether the info is visible.
    static bool InfoShown(UIModalJourneyManagement& window) {
        return window._infoText->Object().Parent()->ActiveSelf();
    }

    // Members are constructed in declaration order: the fresh model is in place before the
    // reference below is bound, and it is torn down after the destructor body has run.
    testing::FreshTrailModel fresh_;
    GameData& data = GameData::Instance();
};

TEST_F(JourneyScreensTest, TheAmountsNamesAndIconsFollowTheValueTables) {
    struct Case {
        std::int32_t value;
        std::string paceName, paceAmount, paceIcon, rationName, rationTerm;
    };
    // Paces 8, 12 and 16 and rations 3, 2 and 1 are the known values, and each row also feeds its
    // value to the other table. A miss gives an empty name, icon or term, while the amount is
    // formatted for whatever number comes in: 5 is in neither table and still reads "5 Hours/Day".
    const std::vector<Case> cases = {
        {8, "Normal", "8 Hours/Day", "status_medium", "", ""},
        {12, "Fast", "12 Hours/Day", "status_low", "", ""},
        {16, "Gruesome", "16 Hours/Day", "status_lowest", "", ""},
        {3, "", "3 Hours/Day", "", "Normal", "VeldRationsFilling"},
        {2, "", "2 Hours/Day", "", "Meager", "VeldRationsMeager"},
        {1, "", "1 Hours/Day", "", "BareBone", "VeldRationsBarebone"},
        {5, "", "5 Hours/Day", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JourneyTexts::PaceName(c.value), c.paceName) << c.value;
        EXPECT_EQ(JourneyTexts::PaceAmount(c.value), c.paceAmount) << c.value;
        EXPECT_EQ(JourneyTexts::PaceIcon(c.value), c.paceIcon) << c.value;
        EXPECT_EQ(JourneyTexts::RationName(c.value), c.rationName) << c.value;
        EXPECT_EQ(JourneyTexts::RationTerm(c.value), c.rationTerm) << c.value;
    }
    EXPECT_EQ(JourneyTexts::RationAmount(3), "3 lbs/Day");
    EXPECT_EQ(JourneyTexts::PaceDescriptionTerm(12), "VeldPaceFastDescription");
    // The pieces are joined as heading, ". <br><b>", name, ":</b> ", description. With the last
    // two empty the markup stays, which is why the expected text ends in a bare colon and a space.
    EXPECT_EQ(JourneyTexts::Description("VeldPaceDescription", "", ""), "VeldPaceDescription. <br><b>:</b> ")
        << "a value outside the tables has an empty name and description";
}

// The pending choice is kept apart from the trail's own pace and rations, and the button and box
// depend on whether the two differ. The steps go from equal, to a changed pace, back to equal,
// then to a changed ration, so each switch is seen in both directions.
TEST_F(JourneyScreensTest, ThePendingChoiceDrivesTheHighlightTheApplyButtonAndTheInfoBox) {
    Trail(8, 3);
    UIModalJourneyManagement* window = Window();
    window->Open();
    // These are references to the window's own lists, so the indexes used after the window is
    // closed and reopened read what it holds then. Index 0 is the pace of 8 and index 1 that of
    // 12; among the rations, index 2 is one pound.
    auto& paces = window->_paceItem->_paceSelectors;
    auto& rations = window->_rationItem->_rationSelectors;
    ASSERT_EQ(paces.size(), 3u);
    EXPECT_TRUE(paces[0]->Highlighted());
    EXPECT_FALSE(ApplyActive(*window));
    EXPECT_FALSE(InfoShown(*window));

    // Fast: highlighted alone, the apply button and the info box with its punch.
    paces[1]->_button->onClick.Invoke();
    // The click writes the pending pace to the trail at once, without the apply button being
    // pressed.
    EXPECT_EQ(data.ActiveTrail->GetIntermediaryPace(), 12);
    EXPECT_TRUE(paces[1]->Highlighted());
    EXPECT_FALSE(paces[0]->Highlighted());
    EXPECT_EQ(window->_paceItem->_amount->text, "12 Hours/Day");
    EXPECT_TRUE(ApplyActive(*window));
    EXPECT_TRUE(InfoShown(*window));
    EXPECT_NE(window->_infoPunch, nullptr);
    // Back to the trail's own pace: nothing to apply.
    paces[0]->_button->onClick.Invoke();
    EXPECT_FALSE(ApplyActive(*window));
    EXPECT_FALSE(InfoShown(*window));

    // A ration alone changed counts too; the choice outlives the window.
    rations[2]->_button->onClick.Invoke();
    // The pace is back at 8 here, so only the ration differs from the trail: 1 pending against 3.
    // That one difference has to be enough to enable the button after reopening.
    window->Close();
    window->Open();
    EXPECT_TRUE(rations[2]->Highlighted());
    EXPECT_TRUE(ApplyActive(*window));
    EXPECT_EQ(window->_rationItem->_amount->text, "1 lbs/Day");
    // The pending ration is also in the settings although it was never applied, so stored and
    // applied values can differ.
    EXPECT_EQ(Settings::Instance().GetInt("VeldtrekRations"), 1);
}

TEST_F(JourneyScreensTest, TheSkipIsLoggedInWholeSecondsHalvesToEven) {
    struct Case {
        double seconds;
        std::int64_t logged;
    };
    // 12.5 is the telling case: rounding halves up would give 13, while halves to even gives 12.
    // 13.5 gives 14 under both rules, and 12.4 and 0.6 go to the nearest whole second.
    for (const Case c : {Case{12.5, 12}, Case{13.5, 14}, Case{12.4, 12}, Case{0.6, 1}})
        EXPECT_EQ(UIComponentVideoPlayer::RoundedSeconds(c.seconds), c.logged) << c.seconds;
    EXPECT_EQ(UIComponentVideoPlayer::SubtitleKey(VideoType::Intro, 4), "VeldIntroSubtitleS4");
    // The transition has no subtitle terms of its own; it takes the outro's, with the second of
    // the clip as the number at the end.
    EXPECT_EQ(UIComponentVideoPlayer::SubtitleKey(VideoType::Transition, 4), "VeldOutroSubtitleS4");
    // A value that names no video type must throw rather than yield a made-up name.
    EXPECT_THROW(UIComponentVideoPlayer::TypeName(static_cast<VideoType>(3)), std::out_of_range);
}

TEST_F(JourneyScreensTest, TheSkipButtonIsTappableFromFivePointSixSecondsAndTheIntroCountsAsSeenAtOnce) {
    SceneObject* canvas = SceneObject::Create("VT Canvas");
    canvas->AddComponent<RectTransform>();
    auto* video = UIComponentVideoPlayer::Build(*canvas)->GetComponent<UIComponentVideoPlayer>();
    EXPECT_FALSE(UIComponentVideoPlayer::WasIntroVideoSeen());
    video->ShowVideo(VideoType::Intro, true);
    // No step has run yet, so the mark is set by the call itself and not by the clip ending. An
    // intro that is broken off still counts as seen.
    EXPECT_TRUE(UIComponentVideoPlayer::WasIntroVideoSeen());
    EXPECT_EQ(Settings::Instance().GetString("VeldIntroVideoSeen"), "True");
    // 55 steps are 5.5 s and 57 are 5.7 s, one step to either side of the 5.6 s limit, so the
    // summing of float steps cannot decide the result.
    Steps(55);
    EXPECT_FALSE(video->_skipVideoButtonCanvasGroup->interactable) << "5.5 s";
    Steps(2);
    EXPECT_TRUE(video->_skipVideoButtonCanvasGroup->interactable) << "5.7 s";
    // This list holds the keys of the subtitles shown so far, whereas the component below holds
    // the looked-up text. Only second 2 has a term in the fixture's lookup, so the other seconds
    // up to 5.7 add no entry.
    EXPECT_EQ(video->ShownSubtitles(), std::vector<std::string>{"VeldIntroSubtitleS2"})
        << "seconds without a term show nothing";
    EXPECT_EQ(video->_subtitlesComponent->Shown(), "line two");
}

TEST_F(JourneyScreensTest, TheTransitionPlaysTheOutroClipWithTheOutroSubtitlesThenItsModal) {
    SceneObject* canvas = SceneObject::Create("VT Canvas");
    canvas->AddComponent<RectTransform>();
    // The modal is not handed to the video, yet the video opens it at the end, so it has to exist
    // on the canvas before the clip finishes.
    auto* modal = UIModalIntroMessage::Build(*canvas)->GetComponent<UIModalIntroMessage>();
    auto* video = UIComponentVideoPlayer::Build(*canvas)->GetComponent<UIComponentVideoPlayer>();
    video->ShowVideo(VideoType::Transition, false);
    EXPECT_EQ(video->_videoPlayer->clip, video->_outroVideoClip);
    EXPECT_FALSE(UIComponentVideoPlayer::WasIntroVideoSeen()) << "only the intro counts";
    Steps(15);
    EXPECT_EQ(video->ShownSubtitles(), std::vector<std::string>{"VeldOutroSubtitleS1"});
    EXPECT_FALSE(modal->IsOpen());
    // Ending the clip by hand spares stepping through its length. The steps that follow give the
    // player time to close and the modal to open, in 0.6 s at most.
    video->_videoPlayer->FinishNow();
    Steps(6);
    EXPECT_FALSE(video->IsShowing());
    EXPECT_TRUE(modal->IsOpen());
    EXPECT_EQ(modal->_title->text, "VeldtrekTransitionTitle");
}

TEST_F(JourneyScreensTest, EachVariantShowsItsButtonOnceItsTextIsTyped) {
    struct Case {
        VideoType type;
        std::string title;
        std::string button;  // the one shown
    };
    SceneObject* canvas = SceneObject::Create("VT Canvas");
    canvas->AddComponent<RectTransform>();
    auto* modal = UIModalIntroMessage::Build(*canvas)->GetComponent<UIModalIntroMessage>();
    for (const Case& c : {Case{VideoType::Intro, "VeldtrekStartTitle", "Start"},
                          Case{VideoType::Transition, "VeldtrekTransitionTitle", "Main Game"},
                          Case{VideoType::Outro, "VeldtrekEndTitle", "End"}}) {
        // One modal serves all the variants, so it is switched off and any typing left from the
        // last round is ended before it opens again.
        modal->Object().SetActive(false);
        modal->_description->SkipTypewriter();
        // The typing waits for the modal to be active, so the text is typed on the controller's
        // frames; without a controller here it is given directly.
        modal->Open(c.type);
        modal->_description->ShowText("text");
        modal->_description->StartShowingText();
        // No step has run since the typing began, so every button must still be hidden. From the
        // second round on this also shows that a button left on by the previous variant is taken
        // away again.
        for (const char* name : {"Start", "Main Game", "End", "Skip"})
            EXPECT_FALSE(modal->Object().Find(std::string("Panel/") + name)->ActiveSelf()) << name;
        Steps(5);
        EXPECT_EQ(modal->_title->text, c.title);
        EXPECT_TRUE(modal->Object().Find("Panel/" + c.button)->ActiveSelf()) << c.button;
        // Skip is an extra beside the variant's own button and belongs to the intro alone.
        EXPECT_EQ(modal->Object().Find("Panel/Skip")->ActiveSelf(), c.type == VideoType::Intro);
    }
}

TEST_F(JourneyScreensTest, TheCardsCascadeInFromTheFirstAndOutFromTheLast) {
    using ZOLT::Veldtrek::UIComponentCharacterCards;
    const std::vector<float> in = UIComponentCharacterCards::ShowStartTimes(4);
    const std::vector<float> out = UIComponentCharacterCards::HideStartTimes(4);
    ASSERT_EQ(in.size(), 4u);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_FLOAT_EQ(in[0], 0);
    // Three gaps lie between the first and the fourth card, so evenly spaced starts are 0.45 / 3 =
    // 0.15 s apart. Going out, the last card starts at 0.2 and the first at 0.2 + 3 * 0.15 = 0.65.
    EXPECT_FLOAT_EQ(in[3], 0.45f);
    EXPECT_FLOAT_EQ(out[3], 0.2f) << "the last card leaves first";
    EXPECT_FLOAT_EQ(out[0], 0.65f);
}

TEST_F(JourneyScreensTest, ABarShowsItsValueRoundedUpWithinItsMaximumAndAMaximumOfZeroEmpty) {
    using ZOLT::Veldtrek::UIComponentCharacterStatsBar;
    struct Case {
        float max, value, share;
    };
    // The value is held within 0 and the maximum before it becomes a share: 12 of 10 fills the bar
    // and -3 leaves it empty. A maximum of 0 has to give 0 instead of a division by zero.
    for (const Case c : {Case{10, 8, 0.8f}, Case{10, 12, 1}, Case{10, -3, 0}, Case{0, 5, 0}})
        EXPECT_FLOAT_EQ(UIComponentCharacterStatsBar::FillShare(c.max, c.value), c.share)
            << c.max << " " << c.value;
    SceneObject* holder = SceneObject::Create("Bar");
    holder->AddComponent<RectTransform>();
    auto* bar = holder->AddComponent<UIComponentCharacterStatsBar>();
    // Because of the rounding up, a small remainder such as 0.2 would still show as 1 and not as
    // nothing left.
    bar->Set(10, 7.2f);
    EXPECT_FLOAT_EQ(bar->CurrentValue, 8) << "7.2 shows as 8";
}

TEST_F(JourneyScreensTest, EachDayMovesTheCardByItsShareOfTheAnnouncedChangeWithinTheMaximum) {
    using ZOLT::Veldtrek::Character;
    using ZOLT::Veldtrek::CharacterAttribute;
    using ZOLT::Veldtrek::UIComponentCharacterCard;
    SceneObject* object = SceneObject::Create("Card");
    object->AddComponent<RectTransform>();
    auto* card = object->AddComponent<UIComponentCharacterCard>();
    auto member = std::make_shared<Character>();
    member->Id = 1;
    // The starting values are chosen against the limits: stamina at 95 and morale at 2 reach 100
    // and 0 exactly with the first day's share, so a second day would overshoot. Health at 50
    // stays clear of both ends.
    member->Attributes = std::map<CharacterAttribute, float>{
        {CharacterAttribute::Health, 50}, {CharacterAttribute::Stamina, 95}, {CharacterAttribute::Morale, 2}};
    member->UpdatedAttributes = {{CharacterAttribute::Health, -8},
                                 {CharacterAttribute::Stamina, 20},
                                 {CharacterAttribute::Morale, -8}};
    Character definition;
    // The definition is matched to the member by Id and supplies the maximum for each attribute,
    // so it must be registered under the same number.
    definition.Id = 1;
    definition.Attributes = std::map<CharacterAttribute, float>{{CharacterAttribute::Health, 100},
                                                                {CharacterAttribute::Stamina, 100},
                                                                {CharacterAttribute::Morale, 100}};
    data.CharacterDefinitions[1] = definition;
    card->Set(member);
    // This is the divisor for the daily share: -8 / 4 = -2 for health and morale, 20 / 4 = 5 for
    // stamina.
    card->_daysToGo = 4;
    card->UpdateStatsOnDayChange();
    EXPECT_FLOAT_EQ(card->_dailyUpdatedHealth, -2) << "a quarter of -8";
    EXPECT_FLOAT_EQ(card->_dailyUpdatedStamina, 5);
    // Without the party's figures nothing else changes, but the member is told in whole points.
    EXPECT_FLOAT_EQ(member->OnDemandUpdatedAttributes[CharacterAttribute::Health], -2);
    EXPECT_FLOAT_EQ(member->OnDemandUpdatedAttributes[CharacterAttribute::Stamina], 5)
        << "95 + 5 = 100, the maximum";
    // The member's figures add up over the days but stop at the limits. Stamina would go from 5 to
    // 10, that is 95 + 10 = 105, and is held at 5; morale would go to -4, that is 2 - 4 = -2, and
    // is held at -2.
    card->UpdateStatsOnDayChange();
    EXPECT_FLOAT_EQ(member->OnDemandUpdatedAttributes[CharacterAttribute::Stamina], 5)
        << "never above the maximum";
    EXPECT_FLOAT_EQ(member->OnDemandUpdatedAttributes[CharacterAttribute::Morale], -2) << "never below 0";
    // With no days left there is nothing to divide by, so the call has to leave the share from the
    // day before as it was.
    card->_daysToGo = 0;
    const float before = card->_dailyUpdatedHealth;
    card->UpdateStatsOnDayChange();
    EXPECT_FLOAT_EQ(card->_dailyUpdatedHealth, before) << "no days to go: nothing moves";
}

TEST_F(JourneyScreensTest, AGrowlerRowShowsItsValueRoundedDownAndItsColourBySign) {
    using ZOLT::Veldtrek::UIComponentCharacterGrowlerListing;
    struct Case {
        float value;
        std::string party, character;
        bool gain;
    };
    // Rounding goes down, not towards zero, so -2.5 becomes -3. A value of 0.5 is positive but
    // shows as 0 and is no gain, so the colour agrees with the number on the row. Only the
    // character's caption puts a plus before a gain.
    for (const Case& c : {Case{-2.5f, "Party Food -3", "-3", false}, Case{0.5f, "Party Food 0", "0", false},
                          Case{3.7f, "Party Food 3", "+3", true}}) {
        EXPECT_EQ(UIComponentCharacterGrowlerListing::PartyCaption("Food", c.value), c.party);
        EXPECT_EQ(UIComponentCharacterGrowlerListing::CharacterCaption("Food", c.value), c.character);
        EXPECT_EQ(UIComponentCharacterGrowlerListing::IsGain(c.value), c.gain) << c.value;
    }
    EXPECT_EQ(UIComponentCharacterGrowlerListing::IconName("Food"), "icon_food");
}

TEST_F(JourneyScreensTest, OpeningTheJourneyWindowHidesTheBubbleOfTheMemberTalking) {
    using ZOLT::Veldtrek::UIComponentSpeechBubble;
    Trail(8, 3);
    SceneObject* canvas = SceneObject::Create("Bubble Canvas");
    canvas->AddComponent<RectTransform>();
    UIComponentSpeechBubble* bubble = UIComponentSpeechBubble::Build(*canvas);
    SceneObject* speaker = SceneObject::Create("Eliza");
    // A dialogue's own line stays until it is hidden.
    bubble->Set(speaker, UIComponentSpeechBubble::SpeechBubbleType::CustomText, "line", {});
    Steps(15);
    // This is an assertion that stops the test: if the bubble had never appeared or had already
    // gone, the check after opening the window would pass for the wrong reason.
    ASSERT_TRUE(bubble->Object().ActiveSelf());
    Window()->Open();
    Steps(3);
    EXPECT_FALSE(bubble->Object().ActiveSelf());
}

TEST_F(JourneyScreensTest, TheMessageModalShowsThePortraitsOfTheMembersStillTravelling) {
    SceneObject* canvas = SceneObject::Create("VT Canvas");
    canvas->AddComponent<RectTransform>();
    auto* modal = UIModalIntroMessage::Build(*canvas)->GetComponent<UIModalIntroMessage>();
    const auto shown = [modal](int id) {
        // The portraits are found by path, with the member's id in the name, so renaming or moving
        // these objects in the modal leaves the lookup without a match.
        return modal->Object().Find("Panel/Party/Member " + std::to_string(id))->ActiveSelf();
    };
    modal->Open(VideoType::Intro);
    // Without a trail there is no party to consult, and all four portraits are shown. Once a trail
    // exists, a member absent from it is hidden instead, as the fourth is below.
    for (int id = 1; id <= 4; ++id) EXPECT_TRUE(shown(id)) << "no trail yet: " << id;
    modal->Object().SetActive(false);
    // State 1 is dead and state 2 deserted; Eliza has no state and counts as travelling. The trail
    // is set while the modal is off, so the next opening has to read the party afresh.
    data.ActiveTrail =
        std::make_shared<ActiveTrail>(testing::TrailJson(R"({"id": 5, "type": 1, "state": {"characters": {
        "1": {"id": 1, "name": "Eliza"}, "2": {"id": 2, "name": "Amos", "state": 1},
        "3": {"id": 3, "name": "Ruth", "state": 2}}}})"));
    modal->Open(VideoType::Outro);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2)) << "dead";
    EXPECT_FALSE(shown(3)) << "deserted";
    EXPECT_FALSE(shown(4)) << "not in the party";
}

TEST_F(JourneyScreensTest, ADeadMembersCardShowsItsMarksAndADesertersPortraitIsDrawnDisabled) {
    using ZOLT::Veldtrek::UIComponentCharacterCards;
    data.ActiveTrail =
        std::make_shared<ActiveTrail>(testing::TrailJson(R"({"id": 5, "type": 1, "state": {"characters": {
        "1": {"id": 1, "name": "Eliza"}, "2": {"id": 2, "name": "Amos", "state": 1},
        "3": {"id": 3, "name": "Ruth", "state": 2}}}})"));
    SceneObject* view = SceneObject::Create("VT - Trail View");
    view->AddComponent<RectTransform>();
    auto* row = UIComponentCharacterCards::Build(*view)->GetComponent<UIComponentCharacterCards>();
    // The row reads the party from the trail when it is set, so the trail has to be in place
    // first. It makes four cards whatever the size of the party.
    row->Set();
    ASSERT_EQ(row->_characterCards.size(), 4u);
    const auto* alive = row->_characterCards[0].Get();
    const auto* dead = row->_characterCards[1].Get();
    const auto* deserter = row->_characterCards[2].Get();
    EXPECT_TRUE(alive->_aliveImage->Object().ActiveSelf());
    // An empty material name is the normal drawing, the counterpart of the deserter's disabled
    // material below.
    EXPECT_EQ(alive->_aliveImage->material, "");
    EXPECT_FALSE(dead->_aliveImage->Object().ActiveSelf());
    EXPECT_TRUE(dead->_deadImage->Object().ActiveSelf());
    EXPECT_FALSE(dead->_statsHolder->ActiveSelf());
    // A deserter keeps the living portrait and differs only by its material and the deserted text,
    // whereas a dead member's portrait is swapped for the dead image and the stats are hidden.
    EXPECT_TRUE(deserter->_aliveImage->Object().ActiveSelf());
    EXPECT_EQ(deserter->_aliveImage->material, deserter->_disabledMaterial);
    EXPECT_TRUE(deserter->_desertedTextHolder->ActiveSelf());
    EXPECT_FALSE(row->_characterCards[3]->Object().ActiveSelf()) << "no fourth member";
}

}  // namespace
}  // namespace bluegray
