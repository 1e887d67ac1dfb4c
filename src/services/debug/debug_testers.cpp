/*
 * Runs small manual test behaviours from component callbacks. The protocol tester passes replies
 * through a queue to an inbox, which its `Update` drains into the log string and then the label,
 * so its visible state is touched on the main thread only. The camera tester remembers its
 * starting view in `Start` and moves between that view and a touched box in `Update`. The sheet
 * button runs its download as a routine, and the remaining code writes an animator parameter or
 * describes a marker.
 */
#include "services/debug/debug_testers.hpp"

#include <exception>
#include <optional>
#include <utility>

#include "core/net/pomelo_client.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_queue.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::services {

// ---- MyClientPomelo

MyClientPomelo::~MyClientPomelo() = default;

void MyClientPomelo::Awake() {
    SceneObject* self = &Object();
    connect_ = views::MakeButton("Connect", self, {90, 90}, {0, 250}, std::string("Connect"), 20);
    send_ = views::MakeButton("Send Message", self, {90, 90}, {0, 150}, std::string("Send Message"), 20);
    send_->onClick.AddListener([this] { SendMessage(); });
    log_ = views::Label("Log", self, {300, 300}, {0, -50}, 20);
}

// Drains the inbox before comparing texts, so a reply posted since the last frame shows in this
// one. The label is written only when its text differs from the log, and a label that is gone is
// skipped while the log string keeps growing.
void MyClientPomelo::Update() {
    if (!inbox_->empty()) {
        for (std::string& line : *inbox_) itsLogString += line;
        inbox_->clear();
    }
    if (Text* label = log_.Get(); label != nullptr && label->text != itsLogString) label->text = itsLogString;
}

// The returned callback captures the queue and the inbox by shared pointer and never `this`, so it
// may run after the component is destroyed. The JSON is turned into text on the calling thread.
// Only the posted closure touches the inbox, which is why the vector needs no lock. With no engine
// at creation time the queue is null and each reply is dropped.
std::function<void(const JsonNode&)> MyClientPomelo::Append(std::string prefix, std::string suffix) {
    Engine* engine = Engine::TryCurrent();
    std::shared_ptr<MainThreadQueue> queue = engine != nullptr ? engine->MainThreadShared() : nullptr;
    return [queue, inbox = inbox_, prefix = std::move(prefix),
            suffix = std::move(suffix)](const JsonNode& data) {
        if (queue == nullptr) return;
        std::string line = prefix + boost::json::serialize(data) + suffix;
        queue->Post([inbox, line = std::move(line)]() mutable { inbox->push_back(std::move(line)); });
    };
}

std::function<void(const JsonNode&)> MyClientPomelo::ConnectionCallback() {
    return Append("Connection Established: ", "");
}

void MyClientPomelo::SendMessage() {
    if (!DeviceInfo::Instance().IsDebugBuild()) return;
    if (itsClient == nullptr) {
        log::Warn("[debug] the protocol tester has no client: the scene hands it a connected one");
        return;
    }
    itsClient->request(kRoute, JsonObject{{"msg", "Hello World!"}}, Append("Message Received: ", "\n"));
}

// ---- AnimationTest

void AnimationTest::Start() {
    animator = GetComponent<Animator>();
}

// Writing the value each frame makes a change of `state` take effect at the next update. Nothing
// is written while the animator is missing.
void AnimationTest::Update() {
    if (Animator* controller = animator.Get()) controller->SetInteger("buildingType", state);
}

// ---- ZoomCameraTest

void ZoomCameraTest::Start() {
    if (const Camera* camera = GetComponent<Camera>()) {
        defaultCenter = camera->position();
        // `orthographicSize` is half the visible height, so the full height is stored here and
        // halved again on return: size 5 is kept as 10 and restored as 5.
        defaultHeight = camera->orthographicSize * 2;
    }
}

void ZoomCameraTest::Update() {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) return;
    // Only the frame in which the first finger lands counts, so holding or dragging it does not
    // cast the ray again.
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        const std::optional<RaycastHit> hit =
            Physics::Raycast(camera->ScreenPointToRay(Input::GetTouch(0).position));
        // A ray that hits nothing and a hit on another collider type both give null here, and the
        // camera stays where it is.
        if (const auto* box = hit ? dynamic_cast<const BoxCollider*>(hit->collider) : nullptr) {
            const Vector3 min = box->WorldMin();
            const Vector3 max = box->WorldMax();
            // The camera keeps its own z, so only the framing changes. A box from y 2 to y 8 gives
            // centre y 5 and size 3, which fills the view's height exactly; the width is not
            // considered.
            camera->SetPosition({(min.x + max.x) / 2, (min.y + max.y) / 2, camera->position().z});
            camera->orthographicSize = (max.y - min.y) / 2;
        }
    }
    if (KeyInput::GetKeyDown(Key::R)) {
        camera->SetPosition(defaultCenter);
        camera->orthographicSize = defaultHeight / 2;
    }
}

// ---- DebugOnDisable

void DebugOnDisable::OnClick() {
    if (!DeviceInfo::Instance().IsDebugBuild()) return;
    StartRoutine(Download());
}

Routine DebugOnDisable::Download() {
    LocalizationHelper* helper = LocalizationHelper::Instance();
    if (helper == nullptr) {
        log::Warn("[debug] no localisation helper runs: the sheet is not fetched");
        co_return;
    }
    // `ProductSource` is tested before it is called because it may be unset; the import is then
    // still requested, with an empty URL.
    const std::string url = LocalizationHelper::ProductSource
                                ? LocalizationHelper::ProductSource().SpreadsheetURL
                                : std::string();
    bool imported = true;
    try {
        // Imports the sheet and applies every text again.
        co_await helper->ImportFromSpreadsheet(url);
    } catch (const std::exception&) {
        imported = false;  // reported by the helper
    }
    if (!imported) co_return;
    // Reached only after a successful import, so a failed one leaves the old version text on the
    // label.
    if (Text* label = Object().GetComponentInChildren<Text>(true)) label->text = helper->_sheetVersion;
}

// ---- ViewColliders

ViewColliders::Gizmo ViewColliders::OnDrawGizmos() const {
    return {WidgetTransform::WorldPosition(Object()), kIcon, Color{1, 235.0f / 255, 4.0f / 255, 1}};
}

}  // namespace bluegray::services
