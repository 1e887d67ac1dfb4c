/*
 * Builds the trail's landscape and places the scene object of the active event on it when the
 * party comes near. Each count of miles left goes through `_milesLeft` to a check, which places
 * the object now, waits for the moment within the current mile, or leaves it to a later count.
 * `_instantiatedEventAssets` keeps parallel checks from placing the same object twice, and placing
 * one fades out the last. The strips report themselves in their Start and are then addressed by
 * their position in name order. Graves are copied from templates onto the road strip and removed
 * after the next event's object is placed.
 */
#include "trail/scene/trail_environment.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "foundation/engine/service_locator.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "trail/model/active_trail.hpp"
#include "trail/model/game_data.hpp"
#include "trail/scene/landmark_handler.hpp"
#include "trail/scene/parallax_layer.hpp"
#include "trail/scene/sprite_scroller.hpp"
#include "trail/scene/ui_component_day_night.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/ui/ui_component_grave.hpp"

namespace bluegray::ZOLT::Veldtrek {

namespace {

// An event's scene object as the landscape builds it: its picture, its kind, and whether it lives
// in the asset catalogue.
struct PicturedEvent {
    // Also the key in the scene definitions, the number in the picture's name and, for an
    // addressable event, the source of its address.
    std::int32_t eventId;
    const char* name;
    EventTypeDefinition type;
    bool goesWhenPassed;
    bool addressable;
};
constexpr PicturedEvent kPicturedEvents[] = {
    {7, "River", EventTypeDefinition::StreamsideStruggle, false, false},
    {8, "Sick Child", EventTypeDefinition::CampsiteHaven, false, false},
    {104, "Sickly Trail", EventTypeDefinition::CampsiteHaven, false, true},
    {TrailEnvironment::kGenericLandmarkEventId, "Landmark", EventTypeDefinition::None, false, false},
};

// The template of one event's scene object, switched off, under `parent` (none: a root object).
UIEventAsset* BuildEventTemplate(const PicturedEvent& pictured, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(pictured.name, parent);
    // The template stays off for good; a copy of it is switched on when the event is placed.
    object->SetActive(false);
    object->SetTag(UIEventAsset::kTag);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->spriteName = "vt_event_" + std::to_string(pictured.eventId);
    renderer->spriteSize = {3, 2};
    renderer->sortingOrder = 5;
    auto* animation = object->AddComponent<CustomEventAnimation>();
    animation->_eventType = pictured.type;
    animation->_destroyAssetInstantly = pictured.goesWhenPassed;
    if (pictured.eventId == 7) {
        // Sent upstream, a member walks to the bank and talks the crossing over.
        SceneObject* destination = SceneObject::Create("Character Destination", object);
        WidgetTransform::Of(*destination).localPosition = {2, 0, 0};
        animation->_characterDestination = Weak<SceneObject>(destination);
        constexpr std::int32_t kScoutUpstream = 2;
        // The three lists are keyed by the choice's id, so walk, clip and chat all belong to
        // choice 2.
        animation->_eventAnimationsList[kScoutUpstream] = CustomEventAnimation::AnimationType::WalkAndStop;
        animation->_eventChoiceClipList[kScoutUpstream] = CustomEventAnimation::Clip{3};
        animation->_eventChoiceChatBubbles[kScoutUpstream].ChatBubbles = {
            {true, "VeldRiverChat1"}, {false, "VeldRiverChat2"}, {true, "VeldRiverChat3"}};
    }
    if (pictured.eventId != TrailEnvironment::kGenericLandmarkEventId) {
        // Dropped by the party, it falls onto the road's ground (and nothing else).
        object->AddComponent<BoxCollider2D>()->size = {3, 2};
        object->AddComponent<Rigidbody2D>()->collisionMask = Layers::Mask({Layers::Default});
    } else {
        // The way into the landmark: the oxen walking into it start the landmark's picture.
        object->AddComponent<BoxCollider2D>()->size = {8, 8};
        object->AddComponent<LandmarkTrigger>();
    }
    return object->AddComponent<UIEventAsset>();
}

// The catalogue's entry of an addressable event: each load builds its template afresh.
void RegisterRemoteEventTemplate(const PicturedEvent& pictured) {
    const std::string address = EventAssetDefinition::RemoteAddress(pictured.eventId);
    // The catalogue outlives an environment, so a second Build finds the address taken and leaves
    // the first entry in place.
    if (Addressables::Instance().Has(address)) return;
    // The builder holds its own copy of `pictured`. Each load makes a new root object that belongs
    // to no scene parent, so whoever loads it has to destroy it.
    Addressables::Instance().Register<EventTemplate>(
        address,
        [pictured] {
            return std::make_shared<EventTemplate>(
                EventTemplate{Weak<UIEventAsset>(BuildEventTemplate(pictured, nullptr))});
        },
        2);
}

}  // namespace

void TrailEnvironment::Awake() {
    // An environment that is still registered gives way to this one.
    if (ServiceLocator::Has<TrailEnvironment>()) ServiceLocator::Unregister<TrailEnvironment>();
    ServiceLocator::Register<TrailEnvironment>(this);
    // The callbacks are kept in GameData, outside this object, so they hold it weakly and do
    // nothing once it is gone.
    const Weak<TrailEnvironment> self(this);
    GameData::Instance().views.UpdateMilesLeft = [self](std::int32_t milesLeft) {
        if (TrailEnvironment* environment = self.Get()) environment->UpdateMilesLeft(milesLeft);
    };
    GameData::Instance().views.PlaceReachedEvent = [self] {
        if (TrailEnvironment* environment = self.Get())
            environment->StartRoutine(environment->PlaceReachedEventWhenActive());
    };
    // The way from a mile count to the landscape: UpdateMilesLeft sets the value, and this
    // subscription starts the check for it.
    milesLeftChanged_ = _milesLeft.Subscribe([self](const std::int32_t& milesLeft) {
        if (TrailEnvironment* environment = self.Get()) environment->CheckForUpcomingEvent(milesLeft);
    });
}

Routine TrailEnvironment::PlaceReachedEventWhenActive() {
    // The record is built before the reply makes it the active event.
    while (!GameData::Instance().ActiveEvent) co_await NextFrame{};
    // With 0 miles left SecondsUntilInSight returns 0, so the object is placed without a wait.
    CheckForUpcomingEvent(0);
}

void TrailEnvironment::OnDestroy() {
    milesLeftChanged_.Dispose();
    GameData& data = GameData::Instance();
    data.ActiveEvent.reset();
    data.views.UpdateMilesLeft = nullptr;
    data.views.PlaceReachedEvent = nullptr;
    // Takes back its own registration and leaves that of a newer environment, which replaced it in
    // Awake, untouched.
    if (ServiceLocator::Has<TrailEnvironment>() && ServiceLocator::Get<TrailEnvironment>() == this)
        ServiceLocator::Unregister<TrailEnvironment>();
}

void TrailEnvironment::UpdateMilesLeft(std::int32_t milesLeft) {
    // Notifies even when the count is the same as before, so a repeated number still starts a
    // check for the event active by then.
    _milesLeft.SetValueAndForceNotify(milesLeft);
}

std::pair<std::string, std::int32_t> TrailEnvironment::GetLayerSpriteData(std::int32_t layerIndex,
                                                                          std::int32_t spriteIndex) const {
    const auto found = _environmentSprites.find(layerIndex);
    if (found == _environmentSprites.end() || found->second.Sprites.empty()) return {std::string(), 0};
    const auto& sprites = found->second.Sprites;
    const auto n = static_cast<std::int32_t>(sprites.size());
    // Steps through the cycle and back to its start: with three pictures 0 gives 1, 1 gives 2 and
    // 2 gives 0. An index outside the list, such as -1 or 7, also gives 0, as does a list of one
    // picture.
    const std::int32_t next = spriteIndex >= 0 && spriteIndex < n - 1 ? spriteIndex + 1 : 0;
    return {sprites[static_cast<std::size_t>(next)], next};
}

// Returns a fresh copy under `parent`, or null when the picture has no ground. The strip that asks
// keeps the copy and destroys it at its next picture.
SceneObject* TrailEnvironment::GetRoadCollider(const std::string& picture, SceneObject& parent) const {
    const auto found = _roadColliders.find(picture);
    const SceneObject* original = found != _roadColliders.end() ? found->second.Get() : nullptr;
    return original != nullptr ? Instantiate(*original, &parent) : nullptr;
}

// Strips arrive in the order of their Start, so the list is sorted again at each arrival.
// Positions match the numbers in the names once all strips are in. The comparison goes by
// characters, so a "Layer 10" would come before "Layer 2" and shift the positions after it.
void TrailEnvironment::AddParallaxLayer(ParallaxLayer& layer) {
    _parallaxLayers.emplace_back(&layer);
    // Ordinal comparison of the names; a strip gone meanwhile sorts last.
    std::stable_sort(_parallaxLayers.begin(), _parallaxLayers.end(),
                     [](const Weak<ParallaxLayer>& a, const Weak<ParallaxLayer>& b) {
                         const ParallaxLayer* x = a.Get();
                         const ParallaxLayer* y = b.Get();
                         // Two strips that are both gone compare as equal, which keeps this a
                         // valid ordering for the sort.
                         if (x == nullptr || y == nullptr) return x != nullptr;
                         return x->Object().Name() < y->Object().Name();
                     });
}

// `layer` is a position in the sorted list, not a `_layerIndex`, and the result is the strip's
// left copy, not the strip itself. Null when the position is out of range or the strip is gone.
SceneObject* TrailEnvironment::GetEnvironmentLayer(std::size_t layer) const {
    if (layer >= _parallaxLayers.size()) return nullptr;
    const ParallaxLayer* strip = _parallaxLayers[layer].Get();
    return strip != nullptr ? strip->LeftNeighbour() : nullptr;
}

// Returns 0 for now, a positive number of seconds to wait, or -1 to leave it to a later mile. With
// a lead of 5 seconds and 2 seconds a mile, 4 miles left (8 seconds) give -1, since the next count
// still comes before the lead; 3 miles (6 seconds) give a wait of 1, and 2 miles (4 seconds) give
// 0.
double TrailEnvironment::SecondsUntilInSight(std::int32_t triggeringSeconds, std::int32_t milesLeft,
                                             float hourSeconds) {
    if (milesLeft <= 0) return 0;
    // Written as a negation so that a NaN is turned away along with 0 and negative lengths.
    if (!(hourSeconds > 0)) return -1;
    const double hour = hourSeconds;
    const double secondsLeft = milesLeft * hour;
    if (secondsLeft <= triggeringSeconds) return 0;
    // A walk hour longer than the lead: the object comes within the last mile before the lead.
    if ((milesLeft - 1) * hour < triggeringSeconds) return secondsLeft - triggeringSeconds;
    return -1;
}

void TrailEnvironment::CheckForUpcomingEvent(std::int32_t milesLeft) {
    StartRoutine(RunCheckForUpcomingEvent(milesLeft));
}

Routine TrailEnvironment::RunCheckForUpcomingEvent(std::int32_t milesLeft) {
    GameData& data = GameData::Instance();
    // The routine shares ownership of the event across its waits. A later comparison with the
    // active event is therefore sound, as no new event can get the same address meanwhile.
    const std::shared_ptr<ActiveEvent> event = data.ActiveEvent;
    if (!event) co_return;
    std::int32_t eventId = event->Id;
    auto found = _eventSceneDefinition.Events.find(eventId);
    if (found == _eventSceneDefinition.Events.end()) {
        // An event without a scene object places nothing, unless it is a landmark other than event
        // 1, which takes the generic object. From there on `eventId` is the generic id, and so are
        // the key and the id the copy gets.
        if (!event->IsLandmarkEvent() || event->Id == 1) co_return;
        eventId = kGenericLandmarkEventId;
        found = _eventSceneDefinition.Events.find(eventId);
        if (found == _eventSceneDefinition.Events.end()) {
            CrashReporter::Instance().RecordException("CheckForUpcomingEvent: no scene object for landmarks");
            co_return;
        }
    }
    // A copy, because the routine goes on using it after its waits, when a reference into the map
    // might no longer hold.
    const EventAssetDefinition definition = found->second;
    const double wait =
        SecondsUntilInSight(definition.TriggeringMile, milesLeft, data.ClientConfig.InGameHourToSeconds);
    if (wait < 0) co_return;
    if (wait > 0) {
        co_await WaitSeconds{wait};
        // Another event or none meanwhile has nothing to place; a step meanwhile placed it or
        // waits itself, and the key below keeps to one object.
        if (data.ActiveEvent != event) co_return;
    }
    // Several mile counts of one event can reach this point; the first one through places the
    // object and the others end here.
    const std::string key = std::to_string(eventId);
    if (_instantiatedEventAssets.count(key) > 0) co_return;
    UIEventAsset* original = definition.Template.Get();
    std::shared_ptr<EventTemplate> loaded;
    if (definition.IsAddressable) {
        // GetRemoteAsset: the template is loaded (not placed) from the catalogue, as the landmark
        // handler loads its pictures.
        const std::string address = EventAssetDefinition::RemoteAddress(eventId);
        AssetLoadHandle load = Addressables::Instance().LoadAssetAsync<EventTemplate>(address);
        // The bare pointer is good for the whole wait, because `load` in this routine holds the
        // load until its release below.
        const AssetLoad* pending = load.get();
        auto done = [pending] { return pending->IsDone(); };
        co_await WaitUntil(done);
        // The result is taken before the load is given back. `loaded` keeps the EventTemplate
        // alive, but that holds its scene object weakly, so each way out from here has to destroy
        // the object itself.
        loaded = load->Result<EventTemplate>();
        Addressables::Release(load);
        original = loaded ? loaded->Template.Get() : nullptr;
        if (original == nullptr) {
            log::Error("Failed to load asset {}", address);
            CrashReporter::Instance().RecordException("GetRemoteAsset: failed to load " + address);
            co_return;
        }
        // Asked again because the load took time: the active event may have changed, or another
        // check may have placed the object. The template just loaded then has no further use and
        // goes.
        if (data.ActiveEvent != event || _instantiatedEventAssets.count(key) > 0) {
            Destroy(&original->Object());
            co_return;
        }
    } else if (original == nullptr) {
        CrashReporter::Instance().RecordException("CheckForUpcomingEvent: no template for event " + key);
        co_return;
    }
    // Has to come before the new key is inserted and the weather is set below, since it clears all
    // keys and ends a storm.
    DestroyLastEventAsset();
    // A negative layer index counts as the first strip.
    const std::size_t position = static_cast<std::size_t>(std::max(0, definition.LayerIndex));
    ParallaxLayer* strip = position < _parallaxLayers.size() ? _parallaxLayers[position].Get() : nullptr;
    if (strip == nullptr) {
        CrashReporter::Instance().RecordException("CheckForUpcomingEvent: no strip " +
                                                  std::to_string(position));
        if (loaded) Destroy(&original->Object());
        co_return;
    }
    SceneObject* copy = Instantiate(original->Object(), &strip->Object());
    // A loaded template has served: the copy stands, the template goes.
    if (loaded) Destroy(&original->Object());
    // As a tagged direct child of the strip, the copy is what HasEventAsset finds, and that holds
    // back the strip's wrapping while the copy stands.
    copy->SetTag(UIEventAsset::kTag);
    UIEventAsset* asset = copy->GetComponent<UIEventAsset>();
    asset->EventId = eventId;
    // The copy comes from a template that is off, so it is switched on here, after its id is set.
    copy->SetActive(true);
    _lastEventAsset = Weak<UIEventAsset>(asset);
    _instantiatedEventAssets.insert(key);
    // An object without an animation counts as type None: no storm, and the wide view.
    const CustomEventAnimation* animation = asset->GetCustomEventAnimation();
    const EventTypeDefinition type =
        animation != nullptr ? animation->EventType() : EventTypeDefinition::None;
    data.SetIsStormyWeather(type == EventTypeDefinition::ThunderstormDilemma);
    // The wide view of the event ahead, but for the supplies and the storm, which play close up.
    if (type != EventTypeDefinition::UnsealedSupplies && type != EventTypeDefinition::ThunderstormDilemma)
        if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
            cameras->ZoomOutTrailCamera(VeldtrekCameraManager::kTrailEventSize, 3, -0.339f, 0);
    RemoveGraves();
}

// The object fades first and is destroyed when the fade is over, so for that time it can stand
// beside its successor. The keys are cleared at once, which lets the same event be placed again.
void TrailEnvironment::DestroyLastEventAsset() {
    if (UIEventAsset* asset = _lastEventAsset.Get()) {
        asset->FadeOut();
        StartRoutine(DestroyAfter(Weak<SceneObject>(&asset->Object()), UIEventAsset::kFadeSeconds));
    }
    _instantiatedEventAssets.clear();
    GameData& data = GameData::Instance();
    if (data.IsStormyWeather()) data.SetIsStormyWeather(false);
}

Routine TrailEnvironment::DestroyAfter(Weak<SceneObject> object, float seconds) {
    co_await WaitSeconds{seconds};
    // The object may have gone during the wait, for instance together with its strip.
    if (SceneObject* o = object.Get()) Destroy(o);
}

void TrailEnvironment::ShowGrave(std::int32_t choiceId) {
    StartRoutine(RunShowGrave(choiceId));
}

Routine TrailEnvironment::RunShowGrave(std::int32_t choiceId) {
    co_await WaitSeconds{1.0};
    const UIComponentGrave* original = nullptr;
    for (const Weak<UIComponentGrave>& grave : _graves) {
        const UIComponentGrave* g = grave.Get();
        // The number of the choice is compared with the number of the grave type, so a choice
        // without a matching template shows no grave.
        if (g != nullptr && static_cast<std::int32_t>(g->GraveType()) == choiceId) {
            original = g;
            break;
        }
    }
    // The position is checked first because the strips join the list one by one in their Start.
    if (original == nullptr || _parallaxLayers.size() <= kRoadLayerPosition) co_return;
    ParallaxLayer* road = _parallaxLayers[kRoadLayerPosition].Get();
    if (road == nullptr) co_return;
    SceneObject* copy = Instantiate(original->Object(), &road->Object());
    copy->SetActive(true);
    UIComponentGrave* grave = copy->GetComponent<UIComponentGrave>();
    // The figure comes from a callback that may not be set; without one the grave is not moved or
    // faded in.
    SceneObject* figure = LastActiveFigure ? LastActiveFigure() : nullptr;
    if (grave == nullptr || figure == nullptr) co_return;  // stays transparent where the template is
    const Vector3 at = WidgetTransform::WorldPosition(*figure);
    const Vector3 origin = WidgetTransform::WorldPosition(road->Object());
    const Vector3 scale = WidgetTransform::WorldScale(road->Object());
    // Turns a world distance from the road strip into the strip's own scale. A figure at x 10 over
    // a road at x 4 with a scale of 2 gives 3. For the height 2 is taken off first: a figure at y
    // 0 and a road at y -4 with a scale of 1 give 2.
    const auto local = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    WidgetTransform::Of(*copy).localPosition = {local(at.x - origin.x, scale.x),
                                                local(at.y - 2 - origin.y, scale.y), 0};
    grave->FadeIn();
}

void TrailEnvironment::RemoveGraves() {
    if (_parallaxLayers.size() <= kRoadLayerPosition) return;
    ParallaxLayer* road = _parallaxLayers[kRoadLayerPosition].Get();
    if (road == nullptr) return;
    // Searches the road strip alone, inactive graves included; the templates are under their own
    // holder and stay. A grave can be found by two calls within the interval, and the weak
    // reference makes the later one do nothing.
    for (UIComponentGrave* grave : road->Object().GetComponentsInChildren<UIComponentGrave>(true)) {
        const Weak<SceneObject> object(&grave->Object());
        Interval(5)->OnComplete([object] {
            if (SceneObject* o = object.Get()) Destroy(o);
        });
    }
}

TrailEnvironment* TrailEnvironment::Build() {
    SceneObject* root = SceneObject::Create("Environment");
    // The root is off while the parts are put together and goes on in the last step, so no strip
    // or scroller runs before its fields are filled.
    root->SetActive(false);
    auto* environment = root->AddComponent<TrailEnvironment>();
    // The strips, back to front; each picture cycle is three pictures, the road's its own.
    struct Strip {
        const char* name;
        std::int32_t layer;
        // The share of the camera's movement the strip follows. When the camera moves by -10, the
        // sky moves by -9.5, the road stays, and the grass with -0.2 moves by 2 the other way.
        float parallax;
        float y;
        Color color;
    };
    const Strip strips[] = {
        {"Layer 0 Sky", 0, 0.95f, 8, {0.55f, 0.70f, 0.85f, 1}},
        {"Layer 1 Mountains", 1, 0.8f, 4, {0.42f, 0.48f, 0.56f, 1}},
        {"Layer 2 Hills", 2, 0.6f, 1, {0.36f, 0.50f, 0.28f, 1}},
        {"Layer 3 Trees", 3, 0.35f, -1, {0.24f, 0.38f, 0.20f, 1}},
        {"Layer 4 Road", kRoadLayerIndex, 0, -4, {0.52f, 0.40f, 0.26f, 1}},
        {"Layer 5 Grass", 5, -0.2f, -7, {0.30f, 0.45f, 0.22f, 1}},
    };
    // Stays null without a camera manager, and then the strips do not move and the clouds do not
    // scroll. The manager therefore has to exist before Build is called.
    SceneObject* camera = nullptr;
    if (VeldtrekCameraManager* cameras = VeldtrekCameraManager::Existing())
        if (Camera* trail = cameras->TrailCamera.Get()) camera = &trail->Object();
    for (const Strip& strip : strips) {
        const std::string base = std::string("vt_env_") + std::to_string(strip.layer) + "_";
        environment->_environmentSprites[strip.layer].Sprites = {base + "a", base + "b", base + "c"};
        SceneObject* object = SceneObject::Create(strip.name, root);
        WidgetTransform::Of(*object).localPosition = {0, strip.y, 0};
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteSize = {32, 6};
        // The first picture of the cycle, in step with the strip's starting index of 0.
        renderer->spriteName = base + "a";
        renderer->color = strip.color;
        renderer->sortingOrder = strip.layer;
        auto* layer = object->AddComponent<ParallaxLayer>();
        layer->_layerIndex = strip.layer;
        layer->_camera = Weak<SceneObject>(camera);
        layer->_parallaxEffect = strip.parallax;
        layer->_spriteRenderer = Weak<SpriteRenderer>(renderer);
    }
    // The road's ground under each of its pictures: a box tagged "Road" whose top is where the
    // party's feet walk (the strip's middle less one), which event objects fall onto. The
    // templates wait under a holder that stays off.
    SceneObject* grounds = SceneObject::Create("Road Colliders", root);
    // The holder is off, not the templates. GetRoadCollider does not switch its copies on, so a
    // template that was off itself would give a ground that nothing lands on.
    grounds->SetActive(false);
    for (const std::string& picture : environment->_environmentSprites[kRoadLayerIndex].Sprites) {
        SceneObject* ground = SceneObject::Create("Road Collider " + picture, grounds);
        ground->SetTag(UIEventAsset::kRoadTag);
        auto* box = ground->AddComponent<BoxCollider2D>();
        box->size = {32, 2};
        // The box's middle at -2 plus half its height of 2 puts its top at -1, which is -5 in the
        // world for the road strip at -4.
        box->offset = {0, -2};
        environment->_roadColliders[picture] = Weak<SceneObject>(ground);
    }
    // Drifting clouds: scrolled by the trail view's position, so they stand while it stands.
    SceneObject* clouds = SceneObject::Create("Clouds", root);
    WidgetTransform::Of(*clouds).localPosition = {0, 10, 0};
    auto* cloudRenderer = clouds->AddComponent<SpriteRenderer>();
    cloudRenderer->spriteName = "vt_clouds";
    cloudRenderer->spriteSize = {32, 4};
    auto* scroller = clouds->AddComponent<SpriteScroller>();
    scroller->_spriteRenderer = Weak<SpriteRenderer>(cloudRenderer);
    scroller->_speed = {4, 0};
    scroller->animator = Weak<SceneObject>(camera);
    // The graves' templates, switched off: the proper grave of the first death option and the
    // plain one of the second.
    SceneObject* graves = SceneObject::Create("Graves", root);
    for (const auto& [name, type] : {std::pair{"Grave Proper", GraveTypeDefinition::Proper},
                                     std::pair{"Grave Regular", GraveTypeDefinition::Regular}}) {
        SceneObject* object = SceneObject::Create(name, graves);
        object->SetActive(false);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->spriteName = type == GraveTypeDefinition::Proper ? "vt_grave_proper" : "vt_grave_regular";
        renderer->sortingOrder = 10;
        auto* grave = object->AddComponent<UIComponentGrave>();
        // RunShowGrave picks the template by this type.
        grave->_graveType = type;
        grave->_spriteRenderer = Weak<SpriteRenderer>(renderer);
        environment->_graves.emplace_back(grave);
    }
    // The events' scene objects, switched off: each pictures its event on the road strip,
    // ahead of the oxen; a landmark without its own takes the generic one of event 2. The sickly
    // trail's is addressable: the asset catalogue holds it, loaded when it is first needed.
    SceneObject* events = SceneObject::Create("Event Assets", root);
    for (const PicturedEvent& pictured : kPicturedEvents) {
        EventAssetDefinition definition;
        definition.LayerIndex = static_cast<std::int32_t>(kRoadLayerPosition);
        definition.Offset = {-1, 1, 0};
        if (pictured.addressable) {
            // The definition gets no template here; the check loads one by the event's address
            // when it needs it.
            definition.IsAddressable = true;
            RegisterRemoteEventTemplate(pictured);
        } else {
            definition.Template = Weak<UIEventAsset>(BuildEventTemplate(pictured, events));
        }
        // The generic landmark is entered under its own id, where the check looks when a landmark
        // has no entry.
        environment->_eventSceneDefinition.Events[pictured.eventId] = definition;
    }
    // The world's grade over everything.
    SceneObject* grade = SceneObject::Create("Day Night", root);
    auto* gradeRenderer = grade->AddComponent<SpriteRenderer>();
    gradeRenderer->spriteName = "vt_split_toning";
    // Above the strips with 0 to 5, the event objects with 5 and the graves with 10.
    gradeRenderer->sortingOrder = 100;
    gradeRenderer->color = Color{1, 1, 1, 0};  // the grade is its material's, not a picture
    grade->AddComponent<UIComponentDayNight>()->_spriteRenderer = Weak<SpriteRenderer>(gradeRenderer);
    root->SetActive(true);
    return environment;
}

}  // namespace bluegray::ZOLT::Veldtrek
