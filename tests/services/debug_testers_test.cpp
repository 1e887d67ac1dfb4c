// The developer's single-purpose testers: the protocol tester's two buttons and its log of the
// handshake and the reply (shown on the main thread, sent only in a debug build), the animation
// parameter held every frame, the camera zoomed onto a touched box and back with R, the sheet
// button's download with the sheet's version on its label, the editor marker, and the four that
// do nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/pomelo_client.hpp"
#include "core/net_fakes.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "platform/input/input.hpp"
#include "platform/localization/localization.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/screen.hpp"
#include "services/debug/debug_testers.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

class DebugTestersTest : public testing::ServicesTest {
  protected:
    // The debug flag and the key states are shared between tests, so both go back to their resting
    // state here.
    ~DebugTestersTest() override {
        DeviceInfo::Instance().SetDebugBuild(false);
        KeyInput::Reset();
    }
};

// Copies byte for byte, so the binary header in front of a message stays in the string and a
// search can still find the readable part behind it.
std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(DebugTestersTest, TheProtocolTesterLogsTheHandshakeAndTheReplyToItsMessage) {
    SceneObject* object = SceneObject::Create("Client Test");
    auto* tester = object->AddComponent<MyClientPomelo>();
    ASSERT_NE(tester->ConnectButton(), nullptr);
    ASSERT_NE(tester->SendButton(), nullptr);
    ASSERT_NE(tester->LogLabel(), nullptr);

    testing::FakeClock clock;
    auto owned = std::make_unique<testing::FakeSocket>();
    // The client takes ownership of the socket below. This shared state is fetched first, so the
    // test can still read what was sent and deliver packages.
    std::shared_ptr<testing::FakeSocket::Shared> socket = owned->shared();
    tester->itsClient = std::make_shared<PomeloClient>(
        std::move(owned), [](bool) {}, clock);
    // The client is built by hand around the fake socket but uses the tester's own callback, so
    // the logging under test is the real one.
    tester->itsClient->Connect(tester->ConnectionCallback());
    testing::Deliver(*socket, testing::Pkg(PackageType::PKG_HANDSHAKE,
                                           R"({"code":200,"sys":{"heartbeat":10},"user":{"u":1}})"));
    EXPECT_EQ(tester->itsLogString, "") << "the receive thread's report waits for the main thread";
    Steps(1);
    // Only the "user" part of the handshake reaches the log; "code" and "sys" are left out.
    EXPECT_EQ(tester->itsLogString, R"(Connection Established: {"u":1})");

    // The handshake has already sent packages of its own, so the later checks compare against this
    // count and not against zero.
    const std::size_t sent = socket->sent.size();
    tester->ConnectButton()->onClick.Invoke();
    tester->SendButton()->onClick.Invoke();
    EXPECT_EQ(socket->sent.size(), sent) << "not a debug build: nothing is sent";

    DeviceInfo::Instance().SetDebugBuild(true);
    tester->SendButton()->onClick.Invoke();
    ASSERT_EQ(socket->sent.size(), sent + 1);
    const std::string message = AsText(socket->sent.back());
    // The JSON text follows the route with nothing between them, so one search proves both the
    // route and the body.
    EXPECT_NE(message.find(std::string(MyClientPomelo::kRoute) + R"({"msg":"Hello World!"})"),
              std::string::npos)
        << message;

    // In Pomelo's message format these two bytes are the flags of a response and the id of the
    // request it answers. The id has to match the message just sent, or the client would find no
    // waiting callback; the second message, further down, is answered under id 3.
    Bytes reply{0x04, 0x02};
    const std::string body = R"({"code":500,"message":"no token"})";
    reply.insert(reply.end(), body.begin(), body.end());
    testing::Deliver(*socket, PackageProtocol::encode(PackageType::PKG_DATA, reply));
    Steps(1);
    // The handshake's entry ends without a line break and the reply's entry with one, so the two
    // run together on one line. The body is logged as it came: a code of 500 gets no special
    // treatment.
    const std::string expected =
        std::string(R"(Connection Established: {"u":1})") + "Message Received: " + body + "\n";
    EXPECT_EQ(tester->itsLogString, expected);
    EXPECT_EQ(tester->LogLabel()->text, expected);

    // A reply that arrives once the tester is gone changes nothing.
    tester->SendButton()->onClick.Invoke();
    // The message went out just before, so its reply is still awaited when the tester is
    // destroyed. No check follows; the test passes if the delivery and the next frame run through.
    DestroyImmediate(object);
    Bytes late{0x04, 0x03};
    late.insert(late.end(), body.begin(), body.end());
    testing::Deliver(*socket, PackageProtocol::encode(PackageType::PKG_DATA, late));
    Steps(1);
}

TEST_F(DebugTestersTest, TheAnimationTesterHoldsTheBuildingTypeEveryFrame) {
    SceneObject* object = SceneObject::Create("Animated");
    auto* animator = object->AddComponent<Animator>();
    auto* tester = object->AddComponent<AnimationTest>();
    tester->state = 3;
    Steps(1);
    EXPECT_EQ(animator->GetInteger("buildingType"), 3);
    // Stands for another writer of the same parameter. The next frame must replace the 7 with the
    // tester's current state, which shows that the value is written again and not just once at the
    // start.
    animator->SetInteger("buildingType", 7);
    tester->state = 5;
    Steps(1);
    EXPECT_EQ(animator->GetInteger("buildingType"), 5);
}

TEST_F(DebugTestersTest, TheZoomTesterFramesATouchedBoxAndRGoesBack) {
    // Width to height is 0.5625 here. The expected zoom depends on this shape, so the test fixes
    // it instead of taking over whatever an earlier test left.
    Screen::SetSize(1080, 1920);
    SceneObject* view = SceneObject::Create("Zoom Camera");
    auto* camera = view->AddComponent<Camera>();
    camera->orthographic = true;
    // These values are set before the first frame and are the ones R has to bring back at the end.
    camera->orthographicSize = 8;
    camera->SetPosition({0, 0, -10});
    view->AddComponent<ZoomCameraTest>();
    SceneObject* target = SceneObject::Create("Target");
    WidgetTransform::Of(*target).localPosition = {3, 4, 0};
    target->AddComponent<BoxCollider>()->size = {2, 6, 1};
    Steps(1);

    // A touch beside the box hits nothing and moves nothing.
    const Vector3 beside = camera->WorldToScreenPoint({-5, -5, 0});
    Input::Device().SetFinger(0, {beside.x, beside.y});
    Steps(1);
    Input::Device().LiftFinger(0);
    Steps(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);

    // Worked out while the camera is still in its first position; after the zoom the same world
    // point lies at another pixel.
    const Vector3 onBox = camera->WorldToScreenPoint({3, 4, 0});
    Input::Device().SetFinger(0, {onBox.x, onBox.y});
    Steps(1);
    Input::Device().LiftFinger(0);
    Steps(1);
    EXPECT_FLOAT_EQ(camera->position().x, 3);
    EXPECT_FLOAT_EQ(camera->position().y, 4);
    // Only x and y follow the box. Keeping z at -10 leaves the camera in front of the scene.
    EXPECT_FLOAT_EQ(camera->position().z, -10);
    // An orthographic size is half the visible height, so a box 6 high gives 3. At this screen
    // shape that shows about 1.69 units to either side of the centre, enough for the box's half
    // width of 1.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3);

    // The key is held for exactly one frame and then released, so the return is caused by a single
    // press.
    KeyInput::SetKey(Key::R, true);
    Steps(1);
    KeyInput::SetKey(Key::R, false);
    EXPECT_FLOAT_EQ(camera->position().x, 0);
    EXPECT_FLOAT_EQ(camera->position().y, 0);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
}

// The translators' sheet, under a version tag.
class SheetTransport final : public LocalizationTransport {
  public:
    // Head and Download give empty replies and record nothing: the sheet is expected to arrive
    // through Get alone.
    Task<LocalizationReply> Head(std::string, std::string) override { co_return LocalizationReply{}; }
    Task<LocalizationReply> Download(std::string, std::filesystem::path, std::string) override {
        co_return LocalizationReply{};
    }
    Task<LocalizationReply> Get(std::string url, std::shared_ptr<std::string> body, std::string) override {
        // Noted before the failure is decided, so a failed request counts as asked too.
        asked.push_back(url);
        // The body stays unwritten on a failure, so there is no text that could replace the
        // built-in term.
        if (fails) co_return LocalizationReply{false, "HTTP/1.1 404 Not Found", std::nullopt, false};
        *body = "Key,English [en]\nHello,Hello from the sheet\n";
        // The version tag keeps its inner quotation marks, as an HTTP ETag does, and the label is
        // expected to show them too.
        co_return LocalizationReply{true, "", "\"sheet-7\"", false};
    }
    std::vector<std::string> asked;
    bool fails = false;
};

TEST_F(DebugTestersTest, TheSheetButtonFetchesTheSheetAtOnceAndShowsItsVersion) {
    auto transport = std::make_shared<SheetTransport>();
    // The transport and the product source are static and outlive this test, so they have to be
    // cleared again at its end.
    LocalizationHelper::SetTransport(transport);
    LocalizationHelper::ProductSource = [] {
        LocalizationHelper::Source source{"https://cdn.test/i18n/", "1.2.3", ""};
        source.SpreadsheetURL = "https://sheets.test/terms.csv";
        return source;
    };
    // A built-in text under the same key as the sheet's row, so a successful download shows as a
    // changed value and a failed one as an unchanged value.
    Localization::Instance().SetTerm("Hello", "English", "built in");
    int reapplied = 0;
    const int listener = Localization::Instance().AddLocalizeListener([&reapplied] { ++reapplied; });
    SceneObject::Create("LocalizationHelper")->AddComponent<LocalizationHelper>();
    SceneObject* button = SceneObject::Create("Sheet Button");
    auto* sheet = button->AddComponent<DebugOnDisable>();
    auto* label = SceneObject::Create("Version", button)->AddComponent<Text>();
    // A placeholder that no version equals, to tell an untouched label from one that was written.
    label->text = "-";
    Steps(1);

    sheet->OnClick();
    // The download is a coroutine, so a few frames pass before its outcome is checked; here they
    // also show that nothing starts late.
    Steps(3);
    EXPECT_TRUE(transport->asked.empty()) << "not a debug build";

    DeviceInfo::Instance().SetDebugBuild(true);
    transport->fails = true;
    sheet->OnClick();
    Steps(3);
    EXPECT_EQ(label->text, "-") << "a failed download shows no version";
    EXPECT_EQ(Localization::Instance().Get("Hello"), "built in");

    transport->fails = false;
    sheet->OnClick();
    Steps(3);
    // Two requests for three clicks: the failed one and the successful one. The click outside a
    // debug build never reached the transport.
    EXPECT_EQ(transport->asked, (std::vector<std::string>(2, "https://sheets.test/terms.csv")));
    EXPECT_EQ(Localization::Instance().Get("Hello"), "Hello from the sheet");
    // Exactly one call also means that the failed download did not notify the listeners.
    EXPECT_EQ(reapplied, 1) << "every text is applied again";
    EXPECT_EQ(label->text, "\"sheet-7\"");

    // The listener refers to a local counter, so it must be removed before the test returns. The
    // terms, the transport and the source are shared too, and would otherwise carry over into the
    // next test.
    Localization::Instance().RemoveLocalizeListener(listener);
    Localization::Instance().Clear();
    LocalizationHelper::SetTransport(nullptr);
    LocalizationHelper::ProductSource = nullptr;
}

TEST_F(DebugTestersTest, TheMarkerIsAYellowIconAtItsObjectAndTheRestDoNothing) {
    SceneObject* object = SceneObject::Create("Marked");
    WidgetTransform::Of(*object).localPosition = {1, 2, 3};
    // OnDrawGizmos returns its marker as a value, so the marker can be checked without drawing
    // anything. The object has no parent, so its local position is also its place in the world.
    const ViewColliders::Gizmo gizmo = object->AddComponent<ViewColliders>()->OnDrawGizmos();
    EXPECT_EQ(gizmo.position, (Vector3{1, 2, 3}));
    EXPECT_EQ(gizmo.icon, "Light Gizmo.tiff");
    EXPECT_EQ(gizmo.color, (Color{1, 235.0f / 255, 4.0f / 255, 1}));

    SceneObject* carrier = SceneObject::Create("Carrier");
    carrier->AddComponent<CheckCamera>()->OnDragFinished();
    carrier->AddComponent<DebugStates>();
    carrier->AddComponent<WebSocketTest>();
    carrier->AddComponent<ShowGoName>();
    // Several frames give a start or an update the chance to act. The checks after them cover what
    // such a component could change on its object: the active flag, the children and the name.
    Steps(3);
    EXPECT_TRUE(carrier->ActiveSelf());
    EXPECT_TRUE(carrier->Children().empty());
    EXPECT_EQ(carrier->Name(), "Carrier");
}

}  // namespace
}  // namespace bluegray::services
