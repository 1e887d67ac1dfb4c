/*
 * Keeps assets as records in memory and hands them out by name. An addressable load returns its
 * handle at once and starts a routine on the current engine; frames later that routine calls
 * Finish, which settles the handle and then runs its completion handlers. The resources folder
 * answers within the call instead. Both stores are single shared instances, so what one caller
 * registers or clears is seen by the others, and their counters cover all callers together.
 */
#include "platform/assets/assets.hpp"

#include <algorithm>

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"

namespace bluegray {

// ---------------------------------------------------------------- sprites

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::string> spriteNames)
    : name_(std::move(name)), spriteNames_(std::move(spriteNames)) {}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    if (std::find(spriteNames_.begin(), spriteNames_.end(), name) == spriteNames_.end()) return nullptr;
    ++handedOut_;
    return std::make_shared<Sprite>(Sprite{std::string(name) + "(Clone)", name_, false});
}

std::vector<SpritePtr> SpriteAtlas::GetSprites() const {
    std::vector<SpritePtr> sprites;
    sprites.reserve(spriteNames_.size());
    for (const std::string& name : spriteNames_) {
        ++handedOut_;
        sprites.push_back(std::make_shared<Sprite>(Sprite{name + "(Clone)", name_, false}));
    }
    return sprites;
}

bool IsSafeName(std::string_view name, std::string_view what) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would read as -61, fall
    // below 0x20 and make an accented name look like a control character.
    const bool control = std::any_of(
        name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    // ".." is refused anywhere in a name, so "a..b" fails here although IsSafePath accepts it as a
    // path part. An empty name passes.
    if (!control && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
        name.find("..") == std::string_view::npos) {
        return true;
    }
    // A control character is not echoed into the log.
    if (control) {
        log::Warn("{}: a name with a control character is refused", what);
        return false;
    }
    log::Warn("{}: the name \"{}\" is refused (no \"/\", \"\\\" or \"..\" in asset names)", what, name);
    return false;
}

// ---------------------------------------------------------------- loads

int AssetLoad::AddCompleted(std::function<void(AssetLoad&)> handler) {
    // Real ids start at 1, so 0 means nothing was stored, and passing it to RemoveCompleted
    // removes nothing.
    if (!handler) return 0;
    if (IsDone()) {
        handler(*this);
        return 0;
    }
    const int id = nextId_++;
    completed_.emplace_back(id, std::move(handler));
    return id;
}

void AssetLoad::RemoveCompleted(int id) {
    std::erase_if(completed_, [id](const auto& entry) { return entry.first == id; });
}

void AssetLoad::Finish(AsyncOperationStatus status, std::shared_ptr<void> result) {
    // Status, progress and result are settled before any handler runs, so a handler can read the
    // final state from the load it is given.
    status_ = status;
    percent_ = 1;
    result_ = status == AsyncOperationStatus::Succeeded ? std::move(result) : nullptr;
    // The list is moved out first, so a handler may call AddCompleted or RemoveCompleted without
    // disturbing this loop. It also means that removing a handler from within another one no
    // longer stops it in this round.
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& [id, handler] : handlers) {
        // Caught per handler, so that one that throws does not keep the later ones from running.
        try {
            handler(*this);
        } catch (const std::exception& e) {
            log::Error("asset load {}: a completion handler failed: {}", key_, e.what());
        }
    }
}

Addressables& Addressables::Instance() {
    static Addressables instance;
    return instance;
}

void Addressables::Add(std::string key, std::type_index type, std::function<std::shared_ptr<void>()> make,
                       int loadFrames) {
    // A key registered again replaces its entry, and a frame count of zero or less becomes 1, so a
    // load never ends inside the call that starts it.
    entries_.insert_or_assign(std::move(key), Entry{type, std::move(make), std::max(1, loadFrames)});
}

void Addressables::Unregister(std::string_view key) {
    if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

void Addressables::Clear() {
    entries_.clear();
    held_ = 0;
}

bool Addressables::Has(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

AssetLoadHandle Addressables::InitializeAsync() {
    auto load = std::make_shared<AssetLoad>();
    load->key_ = "(initialisation)";
    // The handle goes in as a parameter, not a capture: a coroutine keeps its parameters in its
    // own frame, while the lambda object and its captures are gone after this statement.
    Engine::Current().StartRoutine(
        [](AssetLoadHandle l) -> Routine {
            co_await NextFrame{};
            l->Finish(AsyncOperationStatus::Succeeded, nullptr);
        }(load),
        {});
    return load;
}

AssetLoadHandle Addressables::Load(std::string key, std::type_index type) {
    auto load = std::make_shared<AssetLoad>();
    load->key_ = key;
    load->type_ = type;
    ++held_;
    const auto it = entries_.find(key);
    // An unknown key still takes one frame, so its failure arrives through the handle as any other
    // outcome does.
    const int frames = it == entries_.end() ? 1 : it->second.loadFrames;
    std::function<std::shared_ptr<void>()> make;
    bool typeMatches = false;
    if (it != entries_.end()) {
        // The maker is copied out of the entry, so unregistering or replacing the key while the
        // load runs does not change what it delivers.
        make = it->second.make;
        typeMatches = it->second.type == type;
    }
    Engine::Current().StartRoutine(
        [](AssetLoadHandle l, int count, std::function<std::shared_ptr<void>()> maker,
           bool matches) -> Routine {
            for (int frame = 1; frame <= count; ++frame) {
                co_await NextFrame{};
                // With a count of 4 the progress reads 0.25, 0.5 and 0.75 after the first three
                // frames; Finish sets the 1 after the fourth.
                if (frame < count) l->percent_ = static_cast<float>(frame) / static_cast<float>(count);
            }
            if (!maker || !matches) {
                log::Warn("asset {}: {}", l->key_, maker ? "not of the type asked for" : "no such asset");
                l->Finish(AsyncOperationStatus::Failed, nullptr);
                co_return;
            }
            std::shared_ptr<void> result = maker();
            // A maker that returns none fails the load even though key and type matched.
            const AsyncOperationStatus status =
                result ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
            l->Finish(status, std::move(result));
        }(load, frames, std::move(make), typeMatches),
        {});
    return load;
}

void Addressables::Release(const AssetLoadHandle& handle) {
    // The flag lives on the shared load, so releasing it through several copies of the handle
    // lowers the count once. A load still running is not cancelled.
    if (!handle || handle->released_) return;
    handle->released_ = true;
    Addressables& self = Instance();
    // Clear sets the count to zero while older handles may still be out; this check keeps their
    // later release from taking it below zero.
    if (self.held_ > 0) --self.held_;
}

// ---------------------------------------------------------------- resources folder

Resources& Resources::Instance() {
    static Resources instance;
    return instance;
}

void Resources::RegisterSprites(std::string path, std::string texture, std::vector<std::string> spriteNames) {
    sprites_[std::move(path)] = {std::move(texture), std::move(spriteNames)};
}

void Resources::Unregister(std::string_view path) {
    if (const auto entry = entries_.find(path); entry != entries_.end()) entries_.erase(entry);
}

void Resources::Clear() {
    entries_.clear();
    sprites_.clear();
    loads_ = 0;
    unloads_ = 0;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further "/" find gives npos, which min turns into the path's end, so the last
        // part is checked too. "a/../b" is refused at its second part, while "a..b/c" passes
        // because just whole parts are compared.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

const Resources::Entry* Resources::Find(std::string_view path) const {
    if (!IsSafePath(path)) {
        log::Warn("resources: the path \"{}\" is refused", path);
        return nullptr;
    }
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<SpritePtr> Resources::LoadAllSprites(std::string_view path) {
    std::vector<SpritePtr> sprites;
    if (!IsSafePath(path)) {
        log::Warn("resources: the path \"{}\" is refused", path);
        return sprites;
    }
    auto it = sprites_.find(path);
    if (it == sprites_.end()) return sprites;
    // Counts one load per texture, however many sprites it has; an unknown path returns before
    // this and is not counted.
    ++loads_;
    for (const std::string& name : it->second.second) {
        // The names stay as registered here, without the "(Clone)" an atlas appends.
        sprites.push_back(std::make_shared<Sprite>(Sprite{name, it->second.first, false}));
    }
    return sprites;
}

void Resources::UnloadAsset(std::string_view /*path*/) {
    ++unloads_;
}

}  // namespace bluegray
