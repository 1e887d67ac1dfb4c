// The trail journey as a player meets it against the local server: with the trail handed over to
// the main game and the remote flag on, the city's trail office, tapped, loads the trail over the
// city with the city's interface switched off; the trail data come from the server, the trail
// starts and the party walks to its first event, pictured on the road, which the server then
// counts as reached; a refused choice (tapped) changes nothing on either side and offers the
// choices again, as does one the server leaves unanswered once its time limit has passed; a choice
// the server takes shows its outcome with the party's losses floating over it, and Continue moves
// the trail on to its next event; the fort button leaves the trail and brings the city back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/net/pomelo_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/ports/trail_port.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tree_dump.hpp"
#include "trail/journey/character_cards.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/floating_number.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_speech_bubble.hpp"
#include "trail/scene/event_assets.hpp"
#include "trail/scene/landmark_handler.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/ui_component_header.hpp"
#include "trail/veldtrek_manager.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::integration {
namespace {

using ZOLT::Veldtrek::GameData;
using ZOLT::Veldtrek::TrailRequests;
using ZOLT::Veldtrek::VeldtrekManager;

constexpr const char* kOffice =
    "Interface/Widget Layer/Windows/City View/Scroll View/Content/Veldtrek Office";

constexpr const char* kOverlay = "VT Canvas/VT - Outcome Overlay";
constexpr const char* kDescription = "VT Canvas/VT - Outcome Overlay/Event Details/Description";
constexpr const char* kFirstChoice = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Choice";
constexpr const char* kSecondChoice = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Choice (2)";
constexpr const char* kSecondMember = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Character (2)";
constexpr const char* kFirstMember = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Character";
constexpr const char* kContinue = "VT Canvas/VT - Outcome Overlay/Event Choices/Buttons/Continue";
constexpr const char* kFort = "VT Canvas/VT - Trail View/Bottom Menu/Fort";
constexpr const char* kMapButton = "VT Canvas/VT - Trail View/Bottom Menu/Map";
constexpr const char* kMapPage = "VT Canvas/VT - Trail View/Pages/Page - VT Map";
constexpr const char* kNextLandmark =
    "VT Canvas/VT - Trail View/Pages/Page - VT Map/Landmark Info/Next Landmark";
constexpr const char* kRewards = "VT Canvas/VT - Trail View/Modals/Modal - VT Map Rewards";
constexpr const char* kHourPointer = "VT Canvas/VT - Trail View/Header/Date Widget/Pointer";
constexpr const char* kDayLabel = "VT Canvas/VT - Trail View/Header/Date Widget/Day";
constexpr const char* kTrailCamera = "VT Cameras/Trail Camera";
constexpr const char* kDestinationCard = "VT Canvas/VT - Trail View/Destination Widget/Destination Card";
constexpr const char* kCards = "VT Canvas/VT - Trail View/Character Cards";

constexpr const char* kBubble = "VT Canvas/Speech Bubble";
constexpr const char* kBubbleText = "VT Canvas/Speech Bubble/Text";
constexpr const char* kTapToContinue = "VT Canvas/Tap To Continue";
constexpr const char* kOverlayLoader = "VT Canvas/Overlay Loader";

// Whether the object at `path` is on.
bool Shown(const char* path) {
    const SceneObject* object = PlayerInput::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}
bool BubbleShown() {
    return Shown(kBubble);
}
// Whether the bubble says one of the numbered lines "ChatBubble{type}1" .. "ChatBubble{type}{count}"
// of the server's term table.
bool BubbleSaysALineOf(const std::string& type, int count) {
    const SceneObject* object = PlayerInput::Find(kBubbleText);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    if (text == nullptr || !BubbleShown()) return false;
    for (int n = 1; n <= count; ++n) {
        const std::string line = Localization::Instance().Get("ChatBubble" + type + std::to_string(n));
        if (!line.empty() && text->text == line) return true;
    }
    return false;
}
// The name of the figure the speech bubble follows, "" when none.
std::string BubbleSpeaker() {
    if (!ServiceLocator::Has<ZOLT::Veldtrek::UIComponentSpeechBubble>()) return "";
    const SceneObject* target = ServiceLocator::Get<ZOLT::Veldtrek::UIComponentSpeechBubble>()->_target.Get();
    return target != nullptr ? target->Name() : "";
}

// The trail view's size and its rig's follow offsets, or -1s when it is not there.
struct TrailView {
    float size = -1;
    float offsetX = -1;
    float offsetY = -1;
};
TrailView TrailViewNow() {
    const SceneObject* object = PlayerInput::Find(kTrailCamera);
    const Camera* camera = object != nullptr ? object->GetComponent<Camera>() : nullptr;
    const CameraRig* rig = object != nullptr ? object->GetComponent<CameraRig>() : nullptr;
    if (camera == nullptr || rig == nullptr) return {};
    return {camera->orthographicSize, rig->horizontalFollowOffset, rig->verticalFollowOffset};
}
bool TrailViewAt(float size, float offsetX, float offsetY) {
    const TrailView now = TrailViewNow();
    return std::abs(now.size - size) < 1e-3f && std::abs(now.offsetX - offsetX) < 1e-3f &&
           std::abs(now.offsetY - offsetY) < 1e-3f;
}

// The dump's line of the group's figure `name`, "" when it is not shown.
std::string FigureLine(const std::string& name) {
    const std::string path = "Party And Wagon/" + name + "  [on]";
    for (const std::string& line : TreeDump::Lines())
        if (line.find(path) != std::string::npos) return line;
    return std::string();
}
// Whether the figure shows a frame of `category` (its dump line names the frame).
bool FigurePlays(const std::string& name, const std::string& category) {
    return FigureLine(name).find(" " + category + " ") != std::string::npos;
}

// The local x of the group's figure `name`, or a large number when it is not there.
float FigureX(const std::string& name) {
    SceneObject* figure = PlayerInput::Find("Party And Wagon/" + name);
    return figure != nullptr ? WidgetTransform::Of(*figure).localPosition.x : 1e9f;
}

// The day label's alpha, -1 when it is not there.
float DayLabelAlpha() {
    const SceneObject* object = PlayerInput::Find(kDayLabel);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->color.a : -1.0f;
}

// How far the date dial's hour pointer stands turned (the z of its rotation), -1 when not there.
float HourPointerTurn() {
    const SceneObject* pointer = PlayerInput::Find(kHourPointer);
    const RectTransform* rect = pointer != nullptr ? pointer->GetComponent<RectTransform>() : nullptr;
    return rect != nullptr ? rect->localRotation.z : -1.0f;
}

// Whether a floating number showed `text`.
bool NumberShown(const std::string& text) {
    for (const auto& shown : ZOLT::Veldtrek::FloatingNumber::Shown())
        if (shown.text == text) return true;
    return false;
}
// The event's scene object standing in the landscape, or none.
ZOLT::Veldtrek::UIEventAsset* EventObject() {
    using ZOLT::Veldtrek::TrailEnvironment;
    return ServiceLocator::Has<TrailEnvironment>() ? ServiceLocator::Get<TrailEnvironment>()->LastEventAsset()
                                                   : nullptr;
}
// How many floating numbers travel with the group now.
std::size_t NumbersOverTheGroup() {
    SceneObject* group = PlayerInput::Find("Party And Wagon");
    std::size_t count = 0;
    if (group != nullptr)
        for (SceneObject* child : group->Children())
            if (child->GetComponent<ZOLT::Veldtrek::FloatingNumber>() != nullptr) ++count;
    return count;
}

// The text shown at `path`, or "" when nothing is there.
std::string TextOrEmptyAt(const std::string& path) {
    const SceneObject* object = PlayerInput::Find(path);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}

// Whether the object shows on the screen, opaque, with a tap at it reaching it: its panel has
// slid in and faded in.
bool Reachable(const char* path) {
    SceneObject* object = PlayerInput::Find(path);
    if (object == nullptr || !object->ActiveInHierarchy() || CanvasGroup::For(*object).alpha < 0.99f)
        return false;
    const Vector2 at = PlayerInput::ScreenCenter(*object);
    if (at.x < 0 || at.x > 1080 || at.y < 0 || at.y > 1920) return false;
    const SceneObject* top = PlayerInput::TopmostAt(at);
    return top != nullptr && (top == object || top->Path().rfind(object->Path(), 0) == 0);
}

class TrailReachedTest : public CityTapsTest {
  protected:
    TrailReachedTest() {
        GameData::Instance().ResetForTests();
        VeldtrekManager::NetworkTimeQuery = [] {};
        ZOLT::Veldtrek::FloatingNumber::Shown().clear();
    }
    ~TrailReachedTest() override {
        EndGame();
        VeldtrekManager::NetworkTimeQuery = {};
        GameData::Instance().ResetForTests();
    }

    // A wait for the game as a player sees it: the start and the scene loads take long on a busy
    // machine, so the limit is generous (a wait that holds ends as soon as it holds).
    template <typename Condition>
    bool Wait(Condition done) {
        return Pump(done, std::chrono::seconds(60));
    }

    // The main game with the remote flags of `flags`, the trail handed over to it.
    void StartGame(const std::string& flags) {
        Screen::SetSize(1080, 1920);
        const std::string file = (dir.path() / "remote_flags.json").string();
        std::ofstream(file) << flags;
        SecurePreferences::Instance().SetBool("VeldTransitionEnabled", true);
        SecurePreferences::Instance().Save();
        // The intro video was seen on an earlier entry: the trail starts at once.
        Settings::Instance().SetString("VeldIntroVideoSeen", "True");
        // The server's term table holds the trail's texts.
        MakeRoot([this, file](GameRootOptions& options) {
            options.remoteConfig = [file] { return std::make_unique<LocalRemoteConfig>(file); };
            options.localizationOrigin = LocalizationOrigin();
        });
        root->Start();
    }
    bool CityShown() {
        return Wait([this] {
            const SceneObject* office = PlayerInput::Find(kOffice);
            // The server's term table (the trail's texts are in it) comes after the login.
            return LoadedGame::OnTheCity() && TermsIn() && Localization::Instance().Has("Event7Name") &&
                   office != nullptr && office->ActiveInHierarchy();
        });
    }
    // The office stands right of the castle, off the first view: the player pans the city to it.
    bool PanToTheOffice() {
        if (!PlayerInput::Drag("Interface/Widget Layer/Windows/City View/Scroll View", {-500, 400}))
            return false;
        for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
        // Then towards the left of the screen, clear of the chat strip and the interface along the
        // edges (the office lies at the top of the city, where the strip is over it at the middle).
        const Vector2 seen = PlayerInput::ScreenCenter(PlayerInput::Get(kOffice));
        if (!PlayerInput::Drag("Interface/Widget Layer/Windows/City View/Scroll View",
                               {250 - seen.x, 960 - seen.y}))
            return false;
        for (int frame = 0; frame < 30; ++frame) engine->Step(0.02);
        const Vector2 at = PlayerInput::ScreenCenter(PlayerInput::Get(kOffice));
        return at.x > 0 && at.x < 1080 && at.y > 0 && at.y < 1920;
    }
    static VeldtrekManager* Manager() {
        return ServiceLocator::Has<VeldtrekManager>() ? ServiceLocator::Get<VeldtrekManager>() : nullptr;
    }
    JsonNode Record() const { return dev.State().at("trail").at("records").at("1"); }
    static bool InterfaceShown() {
        const SceneObject* ui = PlayerInput::Find("Interface");
        return ui != nullptr && ui->ActiveInHierarchy();
    }
};

TEST_F(TrailReachedTest, TheOfficeLoadsTheTrailWhichWalksToItsEventTakesAChoiceAndLeavesForTheCity) {
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown()) << "the trail office is offered";
    ASSERT_TRUE(PanToTheOffice());
    // A walking figure may cross the office: the player taps once it is clear.
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); })) << [] {
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kOffice)));
        const Vector2 at = PlayerInput::ScreenCenter(PlayerInput::Get(kOffice));
        const Vector2 chat = PlayerInput::ScreenCenter(PlayerInput::Get("Interface/Main UI/Chat Preview"));
        return (top != nullptr ? top->Path() : std::string("nothing")) + " at " + std::to_string(at.x) + "," +
               std::to_string(at.y) + " chat " + std::to_string(chat.x) + "," + std::to_string(chat.y);
    }();

    GameData& data = GameData::Instance();
    ASSERT_TRUE(
        Wait([&] { return Manager() != nullptr && data.ActiveEvent != nullptr && data.IsWalking(); }));
    EXPECT_TRUE(Game::Instance().IsVeldtrekActive);
    EXPECT_FALSE(InterfaceShown()) << "the city's interface is off under the trail";
    EXPECT_TRUE(Ports::Get<TrailPort>().IsTrailLoaded());
    EXPECT_EQ(data.ActiveTrail->TrailType, 1);
    EXPECT_EQ(data.ActiveTrail->Characters.size(), 4u);
    EXPECT_EQ(data.ActiveEvent->Id, 7);
    EXPECT_FLOAT_EQ(data.ClientConfig.InGameHourToSeconds, 0.5f);
    EXPECT_EQ(data.CastleLevel, 5);

    // The group walks: the wagon, the oxen and the four members step through their walk, and the
    // landscape moves with them.
    using ZOLT::Veldtrek::PartyAndWagon;
    ASSERT_TRUE(Wait([] { return PartyAndWagon::IsMoving() && FigurePlays("Character 1", "Walk"); }))
        << FigureLine("Character 1");
    EXPECT_TRUE(ZOLT::Veldtrek::PartyMotion::IsMoving);
    for (const char* figure : {"Character 2", "Character 3", "Character 4", "Oxen", "Wagon"})
        EXPECT_NE(FigureLine(figure).find("world sprite "), std::string::npos) << figure;
    EXPECT_NE(FigureLine("Wagon").find("order 6"), std::string::npos) << FigureLine("Wagon");

    // Three miles at two a second, then the server hears of it.
    ASSERT_TRUE(Wait([&] { return data.IsEventCompleted() && Record().at("reached").as_bool(); }));
    // At the event the group slows down and stands, its members idle.
    ASSERT_TRUE(Wait([] { return !PartyAndWagon::IsMoving() && FigurePlays("Character 1", "Idle"); }))
        << FigureLine("Character 1");
    EXPECT_FALSE(ZOLT::Veldtrek::PartyMotion::IsMoving);
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), 0);
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_EQ(dev.Requests(TrailRequests::MarkAsReachedRoute).size(), 1u);
    // The river stands on the road by the party, faded in.
    ASSERT_TRUE(Wait([] { return EventObject() != nullptr && EventObject()->Alpha() == 1; }));
    EXPECT_EQ(EventObject()->EventId, 7);
    EXPECT_EQ(EventObject()->Object().Parent()->Name(), "Layer 4 Road");
    // Dropped over the road, it has fallen onto it and stands level with the party.
    ASSERT_TRUE(Wait([] { return EventObject() != nullptr && EventObject()->Landed(); }));
    EXPECT_NEAR(WidgetTransform::WorldPosition(EventObject()->Object()).y,
                WidgetTransform::WorldPosition(PlayerInput::Get("Party And Wagon")).y, 1e-3f);
    const Weak<SceneObject> river(&EventObject()->Object());

    // The event shows: its name over the top, its description typed out, then the choices.
    ASSERT_TRUE(Wait([] { return PlayerInput::Find(kFirstChoice) != nullptr && Reachable(kFirstChoice); }));
    EXPECT_EQ(TextOrEmptyAt(kOverlay + std::string("/Header/Title")), "River Crossing");
    EXPECT_EQ(TextOrEmptyAt(kDescription),
              "The river runs high after the spring rains. The wagon must cross before nightfall.");
    EXPECT_EQ(TextOrEmptyAt(kFirstChoice + std::string("/Text")), "Ford the river together");

    // A refused choice: nothing changes here or on the server, and the choices come back.
    auto reached = data.ActiveEvent;
    dev.Reply(TrailRequests::ChooseOptionRoute, JsonObject{{"code", 500}});
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([&] { return Manager()->LastChoiceCode() == 500 && Reachable(kFirstChoice); }));
    EXPECT_EQ(data.ActiveEvent, reached);
    EXPECT_EQ(Record().at("eventIndex").as_int64(), 0);
    EXPECT_EQ(TextOrEmptyAt(kOverlay + std::string("/Refused")),
              "The trail could not take this choice. Try again.");

    // A choice the server leaves unanswered: after the choice's time limit nothing has changed,
    // the choices come back with a notice saying so, and the next tap is sent again.
    dev.Silence(TrailRequests::ChooseOptionRoute);
    const std::size_t asked = dev.Requests(TrailRequests::ChooseOptionRoute).size();
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([&] { return dev.Requests(TrailRequests::ChooseOptionRoute).size() == asked + 1; }));
    ASSERT_TRUE(Wait([&] { return Manager()->UnansweredChoices() == 1 && Reachable(kFirstChoice); }));
    EXPECT_EQ(data.ActiveEvent, reached);
    EXPECT_EQ(Record().at("eventIndex").as_int64(), 0);
    EXPECT_EQ(TextOrEmptyAt(kOverlay + std::string("/Refused")),
              "The trail did not answer in time. Try again.");

    // A choice answered 409 (the trail moved on over there): nothing applies, the trail is asked
    // for again and the same event offers its choices again.
    const std::size_t starts = dev.Requests(TrailRequests::StartTrailRoute).size();
    dev.Reply(TrailRequests::ChooseOptionRoute, JsonObject{{"code", 409}});
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([&] {
        return Manager()->LastChoiceCode() == 409 &&
               dev.Requests(TrailRequests::StartTrailRoute).size() == starts + 1;
    }));
    ASSERT_TRUE(Wait(
        [&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 7 && Reachable(kFirstChoice); }));
    EXPECT_EQ(Record().at("eventIndex").as_int64(), 0);
    reached = data.ActiveEvent;

    // The server takes the choice: the outcome is typed in the description's place.
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([] { return PlayerInput::Find(kContinue) != nullptr && Reachable(kContinue); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(TrailRequests::ChooseOptionRoute).back()),
              R"({"trailType":1,"eventType":7,"option":1})");
    EXPECT_EQ(Record().at("eventIndex").as_int64(), 1);
    ASSERT_TRUE(Wait([] {
        return TextOrEmptyAt(kDescription) == "The party fords the river. Some food is lost to the current.";
    }));
    EXPECT_EQ(data.ActiveEvent, reached) << "the trail moves on once the player has read the outcome";
    // The party's losses float over the group while the outcome is read (in the server's terms),
    // and the food in the header punches.
    for (const char* number : {"Food <color=#ff0000></color>-3<sprite name=\"icon_food\">",
                               "Stamina <color=#ff0000></color>-5<sprite name=\"icon_stamina\">",
                               "Hours <color=#ff0000>+</color>2<sprite name=\"icon_hour\">"})
        EXPECT_TRUE(NumberShown(number)) << number;
    EXPECT_EQ(NumbersOverTheGroup(), 3u);
    ASSERT_TRUE(ServiceLocator::Has<ZOLT::Veldtrek::UIComponentHeader>());
    EXPECT_NE(ServiceLocator::Get<ZOLT::Veldtrek::UIComponentHeader>()->_foodPunch, nullptr);
    // The view widens over the event while its outcome is read.
    ASSERT_TRUE(Wait([] { return TrailViewAt(18, -0.339f, 0); }));

    // Continue: the event closes, the next event lies ahead and the party walks on.
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 8; }));
    ASSERT_TRUE(Wait([] { return NumbersOverTheGroup() == 0; })) << "read, the numbers run out";
    // The river fades and goes; the sick child's scene comes on the way to it.
    ASSERT_TRUE(Wait([&] { return river.Get() == nullptr && EventObject() != nullptr; }));
    EXPECT_EQ(EventObject()->EventId, 8);
    EXPECT_EQ(data.ActiveTrail->TotalMiles, 3);
    EXPECT_EQ(data.ActiveTrail->TrailItems.at(ZOLT::Veldtrek::TrailItemDefinition::Food), 111)
        << "120 - 6 - 3";
    ASSERT_TRUE(Wait([&] { return data.IsWalking() && data.ActiveEvent->MilesLeft() < 3; })) << "walking on";
    // The date dial's hour pointer turns on while the party walks.
    const float turned = HourPointerTurn();
    ASSERT_GE(turned, 0.0f);
    ASSERT_TRUE(Wait([&] { return HourPointerTurn() > turned + 1e-4f; }));
    // The walk closes the view in again, back towards the resting size and the centre.
    ASSERT_TRUE(Wait([] {
        const TrailView now = TrailViewNow();
        return now.size < 17.5f && now.size >= 14 && now.offsetX > -0.3f && now.offsetX <= 0;
    }));

    // The fort button leaves the trail for the city.
    ASSERT_TRUE(Wait([] { return Reachable(kFort) && PlayerInput::TapIfReached(kFort); }));
    ASSERT_TRUE(Wait([] { return Manager() == nullptr && InterfaceShown(); }));
    EXPECT_FALSE(Game::Instance().IsVeldtrekActive);
    EXPECT_TRUE(CityShown());
    EXPECT_FALSE(StartSceneManager::IsVeldtrekCompleted()) << "leaving over the main game marks nothing";
}

TEST_F(TrailReachedTest, AOneMemberChoiceListsThePartyAndTheTrailCanBeVisitedAndLeftTwice) {
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();

    // "Send someone to scout upstream" is one member's: the party is listed, Amos second.
    ASSERT_TRUE(Wait([] { return Reachable(kSecondChoice) && PlayerInput::TapIfReached(kSecondChoice); }));
    ASSERT_TRUE(Wait([] { return Reachable(kSecondMember); }));
    ASSERT_TRUE(Wait([] { return TrailViewAt(14, -0.28f, -0.331f); })) << "the view closes in on the party";
    EXPECT_EQ(TextOrEmptyAt(kOverlay + std::string("/Event Choices/Prompt/Text")), "Who scouts upstream?");
    EXPECT_EQ(TextOrEmptyAt(kSecondMember + std::string("/Text")), "Amos");
    // The party's cards stand over the list, drawn over the overlay, and clear of its rows.
    using ZOLT::Veldtrek::UIComponentCharacterCards;
    const auto cardsY = [] {
        return ServiceLocator::Get<UIComponentCharacterCards>()
            ->Object()
            .GetComponent<RectTransform>()
            ->anchoredPosition.y;
    };
    EXPECT_EQ(cardsY(), 700);
    EXPECT_TRUE(ServiceLocator::Get<UIComponentCharacterCards>()->IsVisible());
    EXPECT_EQ(SettledLayoutProblems(), "");
    const float amosHome = FigureX("Character 2");
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kSecondMember); }));
    // Amos walks out to the river bank and talks the crossing over with the river folk: a line at
    // a time over the speaker, the next one after a tap anywhere on the screen.
    ASSERT_TRUE(Wait([&] { return FigureX("Character 2") < amosHome - 0.5f; })) << FigureLine("Character 2");
    const std::vector<std::pair<const char*, const char*>> lines = {
        {"The water is rising. Is there another way across?", "Character 2"},
        {"Follow the bank upstream a day. The ford there is shallow.", "River(Clone)"},
        {"We'll take the long way then. Thank you!", "Character 2"},
    };
    for (const auto& [line, speaker] : lines) {
        ASSERT_TRUE(Wait([&] { return BubbleShown() && TextOrEmptyAt(kBubbleText) == line; }))
            << line << " / " << TextOrEmptyAt(kBubbleText);
        EXPECT_EQ(BubbleSpeaker(), speaker) << line;
        EXPECT_TRUE(dev.Requests(TrailRequests::ChooseOptionRoute).empty()) << "not sent while they talk";
        if (std::string(speaker) == "River(Clone)") {
            EXPECT_EQ(SettledLayoutProblems(), "");
        }
        // The line stays until the player taps.
        for (int frame = 0; frame < 20; ++frame) engine->Step(0.02);
        ASSERT_EQ(TextOrEmptyAt(kBubbleText), line);
        ASSERT_TRUE(PlayerInput::TapIfReached(kTapToContinue)) << line;
    }
    ASSERT_TRUE(Wait([] { return !BubbleShown() && !Shown(kTapToContinue); }));
    // And back to his place.
    ASSERT_TRUE(Wait([&] { return std::abs(FigureX("Character 2") - amosHome) < 1e-3f; }))
        << FigureLine("Character 2");
    // The choice costs a day: it goes to the server once the lost day has passed.
    ASSERT_TRUE(Wait([&] { return data.IsDayChanged(); }));
    EXPECT_TRUE(dev.Requests(TrailRequests::ChooseOptionRoute).empty());
    // The new day's date flashes and stays.
    ASSERT_TRUE(Wait([] { return DayLabelAlpha() >= 0 && DayLabelAlpha() < 0.5f; }));
    ASSERT_TRUE(Wait([] { return DayLabelAlpha() == 1; }));
    ASSERT_TRUE(Wait([] { return Reachable(kContinue); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(TrailRequests::ChooseOptionRoute).back()),
              R"({"trailType":1,"eventType":7,"option":2,"chosenCharacter":2})");
    ASSERT_TRUE(Wait(
        [] { return TextOrEmptyAt(kDescription) == "<b>Amos</b> finds a safer crossing a day upstream."; }));
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    ASSERT_TRUE(
        Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 8 && data.IsWalking(); }));
    EXPECT_EQ(cardsY(), UIComponentCharacterCards::kRestY) << "back over the bottom menu";

    // Out to the city and in again: the second visit walks to the server's next event and is left
    // as the first was.
    for (int visit = 1; visit <= 2; ++visit) {
        ASSERT_TRUE(Wait([] { return Reachable(kFort) && PlayerInput::TapIfReached(kFort); })) << visit;
        ASSERT_TRUE(Wait([] { return Manager() == nullptr && InterfaceShown(); })) << visit;
        ASSERT_TRUE(CityShown()) << visit;
        if (visit == 2) break;
        ASSERT_TRUE(PanToTheOffice());
        ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
        ASSERT_TRUE(Wait([&] {
            return Manager() != nullptr && data.ActiveEvent != nullptr && data.ActiveEvent->Id == 8;
        }));
    }
}

TEST_F(TrailReachedTest,
       AMemberChosenToNurseTheSickWalksToThemAndBackBeforeTheChoiceIsSentAndADeserterWalksOff) {
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();
    // The river (ford together) and the sick child (press on) first.
    for (const int event : {7, 8}) {
        ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == event; }))
            << event;
        const char* choice = event == 7 ? kFirstChoice : kSecondChoice;
        ASSERT_TRUE(Wait([&] { return Reachable(choice) && PlayerInput::TapIfReached(choice); })) << event;
        ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }))
            << event;
    }
    // The sickly trail lays Silas low; Eliza is chosen to nurse him.
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 104; }));
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([] {
        return Reachable(kFirstMember) && TextOrEmptyAt(kFirstMember + std::string("/Text")) == "Eliza";
    }));
    const float home = FigureX("Character 1");
    const float patient = FigureX("Character 4");
    ASSERT_LT(home, patient);
    const std::size_t sent = dev.Requests(TrailRequests::ChooseOptionRoute).size();
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kFirstMember); }));
    // Out of the line, facing the patient (towards the back of the line), to the patient's place.
    ASSERT_TRUE(Wait([&] { return FigureX("Character 1") > home + 0.5f; }));
    EXPECT_NE(FigureLine("Character 1").find("flipped"), std::string::npos) << FigureLine("Character 1");
    ASSERT_TRUE(Wait([&] { return std::abs(FigureX("Character 1") - patient) < 1e-3f; }));
    ASSERT_TRUE(Wait([] { return FigurePlays("Character 1", "Use"); })) << FigureLine("Character 1");
    EXPECT_EQ(dev.Requests(TrailRequests::ChooseOptionRoute).size(), sent) << "not sent while she tends him";
    // And back to her place, facing the travel direction again, then the choice goes out.
    ASSERT_TRUE(Wait([&] { return FigureX("Character 1") < patient - 0.5f; }));
    EXPECT_EQ(FigureLine("Character 1").find("flipped"), std::string::npos) << FigureLine("Character 1");
    ASSERT_TRUE(Wait([&] { return dev.Requests(TrailRequests::ChooseOptionRoute).size() == sent + 1; }));
    EXPECT_FLOAT_EQ(FigureX("Character 1"), home);
    EXPECT_EQ(boost::json::serialize(dev.Requests(TrailRequests::ChooseOptionRoute).back()),
              R"({"trailType":1,"eventType":104,"option":1,"chosenCharacter":1})");
    ASSERT_TRUE(Wait([] {
        return Reachable(kContinue) &&
               TextOrEmptyAt(kDescription) == "<b>Eliza</b> nurses the sick back on their feet.";
    })) << TextOrEmptyAt(kDescription);
    // Silas's health floats over him; Eliza's half point is no whole number and shows nothing.
    const auto& shown = ZOLT::Veldtrek::FloatingNumber::Shown();
    const auto overSilas = std::find_if(shown.begin(), shown.end(), [](const auto& number) {
        return number.text == "<sprite name=\"icon_health\"> +10";
    });
    ASSERT_NE(overSilas, shown.end());
    EXPECT_EQ(overSilas->spamGroup, "Character 4");
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(),
                             [](const auto& number) { return number.spamGroup == "Character 1"; }));

    // On to the next event: Amos has had enough and walks off the back of the screen, gone.
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 6; }));
    const float amos = FigureX("Character 2");
    ASSERT_TRUE(Wait([&] { return FigureX("Character 2") > amos + 1; })) << FigureLine("Character 2");
    EXPECT_NE(FigureLine("Character 2").find("flipped"), std::string::npos) << "walking away from the trail";
    ASSERT_TRUE(Wait([] { return FigureLine("Character 2").empty(); })) << "hidden once off the screen";
    EXPECT_FLOAT_EQ(FigureX("Character 2"), amos) << "put back in his place, hidden";
    // The server takes his leave: he stays away at the next event.
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 9; }));
    EXPECT_TRUE(data.ActiveTrail->Characters.at(2)->HasDeserted());
    for (int frame = 0; frame < 20; ++frame) engine->Step(0.02);
    EXPECT_TRUE(FigureLine("Character 2").empty());
    EXPECT_FALSE(FigureLine("Character 1").empty());
}

TEST_F(TrailReachedTest, AFirstStartFromTheTrailsCampaignOpensTheTrailAloneAndLeavingItOpensTheCity) {
    // A debug build simulates the campaign's deep link; the trail has not handed over yet.
    DeviceInfo::Instance().SetDebugBuild(true);
    Screen::SetSize(1080, 1920);
    const std::string file = (dir.path() / "remote_flags.json").string();
    std::ofstream(file) << R"({"VeldtrekEnabled": true, "ForceSimulateVeldDeepLink": true})";
    // The intro video was seen on an earlier start: the trail starts at once.
    Settings::Instance().SetString("VeldIntroVideoSeen", "True");
    MakeRoot([file](GameRootOptions& options) {
        options.remoteConfig = [file] { return std::make_unique<LocalRemoteConfig>(file); };
    });
    root->Start();
    GameData& data = GameData::Instance();
    const bool walking =
        Wait([&] { return Manager() != nullptr && data.ActiveEvent != nullptr && data.IsWalking(); });
    DeviceInfo::Instance().SetDebugBuild(false);
    ASSERT_TRUE(walking);
    EXPECT_EQ(MainUIView::Find(), nullptr) << "the trail scene is the only scene";
    EXPECT_EQ(dev.Requests(TrailRequests::StartTrailRoute).size(), 1u);

    // Leaving after the hand-over: the main scene follows, the trail marked completed as asked.
    Ports::Get<TrailPort>().ExitTrail(true);
    ASSERT_TRUE(Wait(
        [] { return Manager() == nullptr && Game::Instance().GameLoaded && MainUIView::Find() != nullptr; }));
    EXPECT_TRUE(StartSceneManager::IsVeldtrekCompleted());
}

TEST_F(TrailReachedTest, TheMapHoldsTheWalkItsLandmarkShowsItsRewardsAndTravellingOnOrTheMapButtonWalksOn) {
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();
    // While the party walks to the river, the map opens: the walk and the game's clock stop.
    ASSERT_TRUE(Wait([&] {
        return data.ActiveEvent != nullptr && data.IsWalking() && Reachable(kMapButton) &&
               PlayerInput::TapIfReached(kMapButton);
    }));
    ASSERT_TRUE(Wait([] {
        const SceneObject* page = PlayerInput::Find(kMapPage);
        return page != nullptr && page->ActiveInHierarchy();
    }));
    EXPECT_EQ(engine->TimeScale(), 0);
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_FALSE(data.IsWalking());
    const std::int32_t milesLeft = data.ActiveEvent->MilesLeft();
    // The landmark behind is the trail's start; ahead, the first landmark and the time to it.
    EXPECT_EQ(TextOrEmptyAt(kMapPage + std::string("/Landmark Info/Previous Landmark/Title/Text")),
              "The trail's start");
    EXPECT_EQ(TextOrEmptyAt(kMapPage + std::string("/Landmark Info/Next Landmark/Title/Text")), "Cedar Ford");
    EXPECT_NE(
        TextOrEmptyAt(kMapPage + std::string("/Landmark Info/Next Landmark/Reach Time/Text")).find("Day"),
        std::string::npos)
        << TextOrEmptyAt(kMapPage + std::string("/Landmark Info/Next Landmark/Reach Time/Text"));
    EXPECT_EQ(TextOrEmptyAt(kMapButton + std::string("/Text")), "Back to the trail");
    EXPECT_EQ(SettledLayoutProblems(), "");
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), milesLeft) << "no step while the map shows";
    // Nothing of the trail view stands over the map: the destination card and the party's cards
    // have gone; the mini map has come up, its current section's arrow on.
    EXPECT_EQ(CanvasGroup::For(PlayerInput::Get(kDestinationCard)).alpha, 0);
    ASSERT_TRUE(Wait([] {
        for (const char* card : {"Card", "Card (2)", "Card (3)", "Card (4)"})
            if (CanvasGroup::For(PlayerInput::Get(kCards + std::string("/") + card)).alpha > 0) return false;
        return true;
    }));
    ASSERT_TRUE(Wait(
        [] { return CanvasGroup::For(PlayerInput::Get(kMapPage + std::string("/Mini Map"))).alpha == 1; }));
    ASSERT_TRUE(Wait([] { return Shown((kMapPage + std::string("/Mini Map/Point/Arrow")).c_str()); }));

    // The landmark ahead opens its rewards: far ahead, the action travels on.
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kNextLandmark); }));
    ASSERT_TRUE(Wait([] {
        const SceneObject* modal = PlayerInput::Find(kRewards);
        return modal != nullptr && modal->ActiveInHierarchy();
    }));
    EXPECT_EQ(TextOrEmptyAt(kRewards + std::string("/Panel/Title")), "Cedar Ford");
    EXPECT_EQ(TextOrEmptyAt(kRewards + std::string("/Panel/Date")), "Mile 12");
    EXPECT_EQ(TextOrEmptyAt(kRewards + std::string("/Panel/Rewards/Reward/Quantity")), "20") << "the food";
    EXPECT_EQ(PlayerInput::Get(kRewards + std::string("/Panel/Rewards/Reward/Icon"))
                  .GetComponent<Image>()
                  ->spriteName,
              "icon_food")
        << "from the trail's interface atlas, bound as the trail scene loaded";
    // The chest's tooltip: its name and what it holds, shown by a tap on it and hidden by the next.
    const std::string chest = kRewards + std::string("/Panel/Rewards/Reward (2)");
    EXPECT_EQ(TextOrEmptyAt(chest + "/Tooltip/Text"), "<b>Small chest</b>\nA few supplies for the road.");
    auto tooltip = [&] { return CanvasGroup::For(PlayerInput::Get(chest + "/Tooltip")).alpha; };
    EXPECT_EQ(tooltip(), 0.0f);
    ASSERT_TRUE(Wait([&] { return PlayerInput::TapIfReached(chest.c_str()); }));
    ASSERT_TRUE(Wait([&] { return tooltip() == 1; }));
    ASSERT_TRUE(Wait([&] { return PlayerInput::TapIfReached(chest.c_str()); }));
    ASSERT_TRUE(Wait([&] { return tooltip() == 0; }));
    EXPECT_EQ(TextOrEmptyAt(kRewards + std::string("/Panel/Action/Text")), "Travel on");
    EXPECT_EQ(SettledLayoutProblems(), "");
    // Travelling on closes the modal and the map: the walk goes on.
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kRewards + std::string("/Panel/Action")); }));
    ASSERT_TRUE(Wait([] {
        return !PlayerInput::Find(kRewards)->ActiveInHierarchy() &&
               !PlayerInput::Find(kMapPage)->ActiveInHierarchy();
    }));
    EXPECT_EQ(engine->TimeScale(), 1);
    ASSERT_TRUE(Wait([&] { return data.IsWalking(); }));
    // Closed, the destination card and the party's cards are back.
    ASSERT_TRUE(Wait([] {
        return CanvasGroup::For(PlayerInput::Get(kDestinationCard)).alpha == 1 &&
               CanvasGroup::For(PlayerInput::Get(kCards + std::string("/Card"))).alpha == 1;
    }));

    // Open again, and closed by the map button: the clock runs and the party walks on.
    ASSERT_TRUE(Wait([] {
        const Button* button = PlayerInput::Get(kMapButton).GetComponent<Button>();
        return button->IsInteractable() && Reachable(kMapButton) && PlayerInput::TapIfReached(kMapButton);
    }));
    ASSERT_TRUE(Wait([] { return PlayerInput::Find(kMapPage)->ActiveInHierarchy(); }));
    EXPECT_EQ(engine->TimeScale(), 0);
    ASSERT_TRUE(Wait([] {
        const Button* button = PlayerInput::Get(kMapButton).GetComponent<Button>();
        return button->IsInteractable() && PlayerInput::TapIfReached(kMapButton);
    }));
    ASSERT_TRUE(Wait([] { return !PlayerInput::Find(kMapPage)->ActiveInHierarchy(); })) << [] {
        const SceneObject* top =
            PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kMapButton)));
        const Button* button = PlayerInput::Get(kMapButton).GetComponent<Button>();
        return (top != nullptr ? top->Path() : std::string("nothing")) + " interactable " +
               std::to_string(button != nullptr && button->IsInteractable());
    }();
    EXPECT_EQ(engine->TimeScale(), 1);
    EXPECT_EQ(TextOrEmptyAt(kMapButton + std::string("/Text")), "Map");
    ASSERT_TRUE(Wait([&] { return data.IsEventCompleted() && data.ActiveEvent->MilesLeft() == 0; }))
        << "walked on to the river";
}

TEST_F(TrailReachedTest,
       AtTheLandmarkItsPictureOffersItsRewardsWhichAreClaimedByTapsThenItsChoiceAndTheWayOn) {
    // A trail whose only event before Cedar Ford is the river.
    const ScopedFixtureFile world("trail-landmark.json", "trail.json");
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 7; }));
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    // The party walks on into Cedar Ford: its picture comes, covers the trail and offers the
    // landmark's rewards.
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->IsLandmarkEvent(); }));
    auto landmarks = [] { return ServiceLocator::Get<ZOLT::Veldtrek::LandmarkHandler>(); };
    ASSERT_TRUE(Wait([&] { return landmarks()->LastInstantiatedLandmark() != nullptr; }));
    EXPECT_EQ(landmarks()->LastInstantiatedLandmark()->Name(), "Landmark 2");
    const Weak<SceneObject> picture(landmarks()->LastInstantiatedLandmark());
    const std::string action = kRewards + std::string("/Panel/Action");
    ASSERT_TRUE(Wait([&] {
        return Reachable(action.c_str()) && TextOrEmptyAt(action + "/Text") == "Claim rewards";
    })) << TextOrEmptyAt(action + "/Text");
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_EQ(TextOrEmptyAt(kRewards + std::string("/Panel/Title")), "Cedar Ford");
    EXPECT_FALSE(PlayerInput::Find(kRewards + std::string("/Panel/Close"))->ActiveInHierarchy())
        << "left only by claiming";
    EXPECT_EQ(SettledLayoutProblems(), "");
    const std::int64_t food = Record().at("items").at("1").as_int64();
    // The landmark's small chest is the city's trail chest item (1050), of which the player owns none.
    constexpr std::int32_t kChest = 1050;
    ASSERT_EQ(ItemsHandler::Instance().GetItemsNoOwned(kChest), 0);
    ASSERT_TRUE(Wait([&] { return PlayerInput::TapIfReached(action.c_str()); }));
    ASSERT_TRUE(Wait([&] { return TextOrEmptyAt(action + "/Text") == "Close"; }))
        << TextOrEmptyAt(kRewards + std::string("/Panel/Claim Failed")) << " after "
        << dev.Requests(TrailRequests::CollectRewardRoute).size() << " claims";
    EXPECT_EQ(boost::json::serialize(dev.Requests(TrailRequests::CollectRewardRoute).back()),
              R"({"trailType":1,"landmarkIndex":1})");
    EXPECT_EQ(boost::json::serialize(dev.State().at("trail").at("claimed")), "[1]");
    EXPECT_EQ(Record().at("items").at("1").as_int64(), food + 20) << "the food is the party's";
    // The chest is the player's: the server's push brings the new count into the city's items.
    EXPECT_EQ(dev.State().at("items").at("1050").as_int64(), 1);
    ASSERT_TRUE(Wait([] { return ItemsHandler::Instance().GetItemsNoOwned(kChest) == 1; }));
    EXPECT_TRUE(
        PlayerInput::Find(kRewards + std::string("/Panel/Rewards/Reward/Collected"))->ActiveInHierarchy());
    ASSERT_TRUE(Wait([&] { return PlayerInput::TapIfReached(action.c_str()); }));
    // Closed, the party marches in and the landmark's choice shows; its outcome, then the way on.
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([&] {
        return !dev.Requests(TrailRequests::ChooseOptionRoute).empty() &&
               boost::json::serialize(dev.Requests(TrailRequests::ChooseOptionRoute).back()) ==
                   R"({"trailType":1,"eventType":2,"option":1})";
    }));
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    // The picture covers the screen once more; the map then shows the way ahead until the player
    // closes it (the picture's leaving waits under it, the map stopping the game's clock), and the
    // trail view is back.
    ASSERT_TRUE(Wait([] { return Shown(kMapPage); }));
    EXPECT_FALSE(dev.Requests(TrailRequests::ChooseOptionRoute).empty());
    EXPECT_EQ(GameData::Instance().ActiveEvent->Id, 2) << "the trail moves on once the map is closed";
    ASSERT_TRUE(Wait([] {
        const Button* button = PlayerInput::Get(kMapButton).GetComponent<Button>();
        return button->IsInteractable() && Reachable(kMapButton) && PlayerInput::TapIfReached(kMapButton);
    })) <<
        [] {
            const SceneObject* top =
                PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kMapButton)));
            const Button* button = PlayerInput::Get(kMapButton).GetComponent<Button>();
            return (top != nullptr ? top->Path() : std::string("nothing")) + " interactable " +
                   std::to_string(button != nullptr && button->IsInteractable()) + " shown " +
                   std::to_string(Shown(kMapButton));
        }();
    ASSERT_TRUE(Wait([] { return !Shown(kMapPage); }));
    ASSERT_TRUE(Wait([&] { return picture.Get() == nullptr; }));
    ASSERT_TRUE(Wait([] { return TrailViewNow().size == 14; }));

    // Back in the city, the inventory's chests hold the landmark's chest.
    ASSERT_TRUE(Wait([] { return Reachable(kFort) && PlayerInput::TapIfReached(kFort); }));
    ASSERT_TRUE(Wait([] { return Manager() == nullptr && InterfaceShown(); }));
    ASSERT_TRUE(CityShown());
    SceneObject& items = PlayerInput::Get("Interface/Main UI/Bottom Menu/Items");
    ASSERT_TRUE(OnTop(items) && PlayerInput::TapIfReached(items));
    UIWindowInventory* inventory = CurrentAs<UIWindowInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    UITabButton* chestsTab = inventory->_chestsTabButton.Get();
    ASSERT_NE(chestsTab, nullptr);
    ASSERT_TRUE(OnTop(chestsTab->Object()) && PlayerInput::TapIfReached(chestsTab->Object()));
    ItemDisplayInventory* cell = nullptr;
    ASSERT_TRUE(Wait([&] {
        for (auto* shown : inventory->Object().GetComponentsInChildren<ItemDisplayInventory>())
            if (shown->Object().ActiveInHierarchy() && shown->ItemData() &&
                shown->ItemData()->IntegerId() == kChest)
                cell = shown;
        return cell != nullptr;
    }));
    EXPECT_EQ(cell->_amount->text, "1");
    EXPECT_EQ(cell->ItemData()->GetTitle(), "Trail chest");
}

TEST_F(TrailReachedTest, PastALandmarkALockedOneAheadHoldsThePartyOnTheMapWhichTheFortLeaves) {
    // Past Cedar Ford the trail's next landmark asks for a castle of level 10; the player's is 5.
    const ScopedFixtureFile world("trail-locked-ahead.json", "trail.json");
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->Id == 7; }));
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.ActiveEvent->IsLandmarkEvent(); }));
    const std::string action = kRewards + std::string("/Panel/Action");
    ASSERT_TRUE(Wait([&] { return Reachable(action.c_str()) && PlayerInput::TapIfReached(action.c_str()); }));
    ASSERT_TRUE(Wait([&] { return TextOrEmptyAt(action + "/Text") == "Close"; }));
    ASSERT_TRUE(Wait([&] { return PlayerInput::TapIfReached(action.c_str()); }));
    ASSERT_TRUE(Wait([] { return Reachable(kFirstChoice) && PlayerInput::TapIfReached(kFirstChoice); }));
    ASSERT_TRUE(Wait([] { return Reachable(kContinue) && PlayerInput::TapIfReached(kContinue); }));
    // The map shows the way past Cedar Ford, with the lock of the landmark ahead: its button is
    // hidden and the party waits.
    const auto lockedMapShown = [] {
        return Shown(kMapPage) && Shown((kNextLandmark + std::string("/Lock")).c_str());
    };
    ASSERT_TRUE(Wait(lockedMapShown));
    for (int frame = 0; frame < 100; ++frame) engine->Step(0.02);
    EXPECT_TRUE(lockedMapShown());
    const auto mapButtonPressable = [] {
        const Button* button = PlayerInput::Get(kMapButton).GetComponent<Button>();
        return Shown(kMapButton) && button->IsInteractable();
    };
    EXPECT_FALSE(mapButtonPressable()) << "the map is left by the fort";
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_EQ(TextOrEmptyAt(kNextLandmark + std::string("/Lock/Text")), "Needs a fort of level 10");
    EXPECT_EQ(SettledLayoutProblems(), "");
    ASSERT_TRUE(Wait([] { return Reachable(kFort) && PlayerInput::TapIfReached(kFort); }));
    ASSERT_TRUE(Wait([] { return Manager() == nullptr && InterfaceShown(); }));

    // Back on the trail, the server has the party past Cedar Ford before the locked landmark: the
    // map opens by itself and stays open (asked for twice, it only opens), and no walk starts.
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    ASSERT_TRUE(Wait(
        [&] { return Manager() != nullptr && data.ActiveEvent != nullptr && data.ActiveEvent->Id == 3; }));
    ASSERT_TRUE(data.ActiveTrail->LandmarkEvent->IsLocked());
    ASSERT_TRUE(Wait(lockedMapShown));
    for (int frame = 0; frame < 100; ++frame) engine->Step(0.02);
    EXPECT_TRUE(lockedMapShown()) << "opened, never toggled closed again";
    EXPECT_FALSE(mapButtonPressable());
    EXPECT_FALSE(data.IsWalking());
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), data.ActiveEvent->MilesToGo);
    ASSERT_TRUE(Wait([] { return Reachable(kFort) && PlayerInput::TapIfReached(kFort); }));
    ASSERT_TRUE(Wait([] { return Manager() == nullptr && InterfaceShown(); }));
}

TEST_F(TrailReachedTest, AMemberWhoseCardIsTappedGreetsAndOnTheWayTheirLinesComeNowAndThen) {
    // The river lies 8 miles ahead, the hours last 1.5 s.
    const ScopedFixtureFile world("trail-far-river.json", "trail.json");
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();
    ASSERT_TRUE(Wait([&] { return data.ActiveEvent != nullptr && data.IsWalking(); }));
    EXPECT_EQ(data.ActiveEvent->MilesToGo, 8);

    // Amos's card, tapped: he greets the player with the first line, the next tap the second.
    const std::string amos = "VT Canvas/VT - Trail View/Character Cards/Card (2)";
    ASSERT_TRUE(Wait([&] { return Reachable(amos.c_str()) && PlayerInput::TapIfReached(amos.c_str()); }));
    ASSERT_TRUE(Wait([] { return BubbleShown() && TextOrEmptyAt(kBubbleText) == "Good day to you!"; }))
        << TextOrEmptyAt(kBubbleText);
    EXPECT_EQ(BubbleSpeaker(), "Character 2");
    ASSERT_TRUE(PlayerInput::TapIfReached(amos.c_str()));
    ASSERT_TRUE(Wait([] { return TextOrEmptyAt(kBubbleText) == "Howdy, friend."; }))
        << TextOrEmptyAt(kBubbleText);
    EXPECT_EQ(Settings::Instance().GetInt("VeldtrekBubbleTypeHelloIndex"), 3);

    // Five miles on, with the pace and rations normal and everyone well, someone tells a joke.
    ASSERT_TRUE(Wait([] { return BubbleSaysALineOf("RandomJoke", 20); })) << TextOrEmptyAt(kBubbleText);
    EXPECT_EQ(data.ActiveEvent->MilesToGo - data.ActiveEvent->MilesLeft(), 5);
    EXPECT_EQ(BubbleSpeaker().rfind("Character ", 0), 0u) << BubbleSpeaker();
    EXPECT_EQ(SettledLayoutProblems(), "");
}

TEST_F(TrailReachedTest, BackFromTheBackgroundTheTrailIsCoveredWhileTheGameLogsInAgainAndThePartyComplains) {
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();
    using ZOLT::Veldtrek::PartyAndWagon;
    ASSERT_TRUE(
        Wait([&] { return data.ActiveEvent != nullptr && data.IsWalking() && PartyAndWagon::IsMoving(); }));
    const std::size_t logins = dev.Requests(PomeloManager::MiniGameInitRoute).size();
    // The player opens the map, then leaves the app.
    ASSERT_TRUE(Wait([] { return Reachable(kMapButton) && PlayerInput::TapIfReached(kMapButton); }));
    ASSERT_TRUE(Wait([] { return Shown(kMapPage); }));

    // Away: the walk stops.
    engine->SetPaused(true);
    for (int frame = 0; frame < 5; ++frame) engine->Step(0.02);
    EXPECT_TRUE(data.IsTrailPaused());
    EXPECT_FALSE(Shown(kOverlayLoader));
    // Back: the cover comes at once and stays until the trail's data have come again (the server
    // takes its time with them here).
    dev.DelayReplies(PomeloManager::MiniGameInitRoute, 3000);
    const std::int32_t milesLeft = data.ActiveEvent->MilesLeft();
    engine->SetPaused(false);
    ASSERT_TRUE(Shown(kOverlayLoader));
    // The map is closed (the game's clock runs again) and the party waits for the login.
    EXPECT_FALSE(Shown(kMapPage));
    EXPECT_EQ(engine->TimeScale(), 1);
    // A member complains about the wait over the cover, whose background takes the taps.
    ASSERT_TRUE(Wait([] { return BubbleSaysALineOf("Reconnect", 10); })) << TextOrEmptyAt(kBubbleText);
    EXPECT_EQ(BubbleSpeaker().rfind("Character ", 0), 0u) << BubbleSpeaker();
    EXPECT_EQ(PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kMapButton))),
              PlayerInput::Find(kOverlayLoader));
    // The party waits under the cover (the tour checks the covered screen's layout).
    EXPECT_EQ(data.ActiveEvent->MilesLeft(), milesLeft);
    EXPECT_TRUE(data.IsTrailPaused());
    ASSERT_TRUE(Shown(kOverlayLoader)) << "still logging in";

    // Logged in again, the trail's data are back: the cover goes and the party walks on to the river.
    ASSERT_TRUE(Wait([&] {
        return !Shown(kOverlayLoader) && dev.Requests(PomeloManager::MiniGameInitRoute).size() > logins;
    }));
    ASSERT_TRUE(Wait([&] { return data.IsEventCompleted() && Record().at("reached").as_bool(); }))
        << "completed " << data.IsEventCompleted() << " paused " << data.IsTrailPaused() << " walking "
        << data.IsWalking() << " miles left " << data.ActiveEvent->MilesLeft() << " reports "
        << dev.Requests(TrailRequests::MarkAsReachedRoute).size();
    EXPECT_EQ(data.ActiveEvent->Id, 7);
    EXPECT_EQ(dev.Requests(TrailRequests::MarkAsReachedRoute).size(), 1u);
}

TEST_F(TrailReachedTest, AfterARestartAtAReachedEventItsObjectStandsAndTheScoutWalksToIt) {
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    GameData& data = GameData::Instance();
    ASSERT_TRUE(
        Wait([&] { return Manager() != nullptr && data.ActiveEvent != nullptr && data.IsWalking(); }));
    ASSERT_TRUE(Wait([&] { return data.IsEventCompleted() && Record().at("reached").as_bool(); }));
    ASSERT_TRUE(Wait([] { return EventObject() != nullptr && EventObject()->EventId == 7; }));

    // The program ends at the river and starts again: the trail comes from the server reached.
    EndGame();
    GameData::Instance().ResetForTests();
    Game::Instance().ResetGameData();
    Game::Instance().m_User = nullptr;
    Game::Instance().GameLoaded = false;
    InterfaceBlocking::Instance().Reset();
    ASSERT_TRUE(dev.EndSessions(std::chrono::seconds(30)));
    engine = std::make_unique<Engine>();
    StartGame(R"({"VeldtrekEnabled": true})");
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(PanToTheOffice());
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kOffice); }));
    ASSERT_TRUE(Wait([&] {
        return Manager() != nullptr && data.ActiveEvent != nullptr && data.ActiveEvent->Id == 7 &&
               data.ActiveEvent->IsReached;
    }));
    // The river stands where the party stopped, with no walk and no second report.
    ASSERT_TRUE(Wait([] { return EventObject() != nullptr && EventObject()->EventId == 7; }));
    EXPECT_EQ(EventObject()->Object().Parent()->Name(), "Layer 4 Road");
    EXPECT_EQ(dev.Requests(TrailRequests::MarkAsReachedRoute).size(), 1u);

    // Sent to scout upstream, Amos walks out to the river's bank.
    ASSERT_TRUE(Wait([] { return Reachable(kSecondChoice) && PlayerInput::TapIfReached(kSecondChoice); }));
    ASSERT_TRUE(Wait([] { return Reachable(kSecondMember); }));
    const float amosHome = FigureX("Character 2");
    ASSERT_TRUE(Wait([] { return PlayerInput::TapIfReached(kSecondMember); }));
    ASSERT_TRUE(Wait([&] { return FigureX("Character 2") < amosHome - 0.5f; })) << FigureLine("Character 2");
    ASSERT_TRUE(Wait([] { return BubbleShown() && BubbleSpeaker() == "Character 2"; }));
}

TEST_F(TrailReachedTest, WithoutTheRemoteFlagTheCityOffersNoTrailOffice) {
    StartGame(R"({"VeldtrekEnabled": false})");
    ASSERT_TRUE(Wait([] { return Game::Instance().GameLoaded && PlayerInput::Find(kOffice) != nullptr; }));
    for (int frame = 0; frame < 20; ++frame) engine->Step(0.02);
    EXPECT_FALSE(PlayerInput::Find(kOffice)->ActiveInHierarchy());
}

}  // namespace
}  // namespace bluegray::integration
