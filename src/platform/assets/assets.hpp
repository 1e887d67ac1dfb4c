// The engine's assets: sprites and sprite atlases, video clips, and the two ways to load them by
// name: the addressable catalogue (loads that finish on a later frame, with progress) and the
// resources folder (loaded at once). A headless build draws nothing, so an asset is its record:
// an atlas is its name and its sprites' names, a clip its name and length. What exists is what the
// composition root (or a test) registers in the catalogue and the folder.
//
// Main thread only.
//
// Points of attention:
// - An atlas hands out a new sprite object on each request, named as the sprite with "(Clone)"
//   appended, as the engine's atlases do; callers that need one object per name cache them.
// - A load of an unknown key, or of a key registered with another type, fails on its last frame
//   (status Failed, result none); loads report failure only so, nothing is thrown.
// - Names reach these loaders from server strings: IsSafeName refuses a name with "/", "\" or
//   "..", and Resources refuses a path with "\", a ".." part or a leading "/" (logged).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace bluegray {

// A sprite object: the picture of one sprite of an atlas or a texture.
struct Sprite {
    std::string name;     // as handed out (an atlas's copies end in "(Clone)")
    std::string texture;  // the atlas or texture it comes from
    bool destroyed = false;
};
using SpritePtr = std::shared_ptr<Sprite>;

class SpriteAtlas {
  public:
    SpriteAtlas(std::string name, std::vector<std::string> spriteNames);

    const std::string& Name() const { return name_; }
    int SpriteCount() const { return static_cast<int>(spriteNames_.size()); }
    // A new sprite object of that name, or none.
    SpritePtr GetSprite(std::string_view name) const;
    // A new object of every sprite, in the atlas's order.
    std::vector<SpritePtr> GetSprites() const;
    // How many sprite objects the atlas has handed out (tests check the cache with it).
    int HandedOut() const { return handedOut_; }

  private:
    std::string name_;
    std::vector<std::string> spriteNames_;
    mutable int handedOut_ = 0;
};

// A video clip: its name and length in seconds.
struct VideoClip {
    std::string name;
    double length = 0;
};

// The names of sprites, atlases and textures: a name with "/", "\" or ".." is refused (logged with
// `what` saying who asked).
bool IsSafeName(std::string_view name, std::string_view what);

enum class AsyncOperationStatus { None, Succeeded, Failed };

// One asset load: its status, progress and result, shared by everyone holding the handle.
class AssetLoad {
  public:
    const std::string& Key() const { return key_; }
    AsyncOperationStatus Status() const { return status_; }
    bool IsDone() const { return status_ != AsyncOperationStatus::None; }
    float PercentComplete() const { return percent_; }
    // The loaded object, none before the end and after a failure.
    template <typename T>
    std::shared_ptr<T> Result() const {
        if (status_ != AsyncOperationStatus::Succeeded || type_ != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(result_);
    }
    // Runs once when the load ends (on the main thread); at once when it has ended. Returns an id
    // for RemoveCompleted.
    int AddCompleted(std::function<void(AssetLoad&)> handler);
    void RemoveCompleted(int id);
    bool Released() const { return released_; }

  private:
    friend class Addressables;
    void Finish(AsyncOperationStatus status, std::shared_ptr<void> result);

    std::string key_;
    std::type_index type_ = std::type_index(typeid(void));
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    float percent_ = 0;
    std::shared_ptr<void> result_;
    std::vector<std::pair<int, std::function<void(AssetLoad&)>>> completed_;
    int nextId_ = 1;
    bool released_ = false;
};
using AssetLoadHandle = std::shared_ptr<AssetLoad>;

// The addressable catalogue: assets by key, loaded over `loadFrames` frames.
class Addressables {
  public:
    static Addressables& Instance();

    template <typename T>
    void Register(std::string key, std::function<std::shared_ptr<T>()> make, int loadFrames = 1) {
        Add(
            std::move(key), std::type_index(typeid(T)),
            [make = std::move(make)]() -> std::shared_ptr<void> { return make(); }, loadFrames);
    }
    void Unregister(std::string_view key);
    void Clear();
    bool Has(std::string_view key) const;

    // The catalogue's start: done on the next frame.
    AssetLoadHandle InitializeAsync();
    template <typename T>
    AssetLoadHandle LoadAssetAsync(std::string key) {
        return Load(std::move(key), std::type_index(typeid(T)));
    }
    // Gives the load back; its result stays with whoever holds it.
    static void Release(const AssetLoadHandle& handle);
    // Loads started and not released.
    int LoadsHeld() const { return held_; }

  private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
        int loadFrames = 1;
    };
    void Add(std::string key, std::type_index type, std::function<std::shared_ptr<void>()> make,
             int loadFrames);
    AssetLoadHandle Load(std::string key, std::type_index type);

    std::map<std::string, Entry, std::less<>> entries_;
    int held_ = 0;
};

// The resources folder: assets by path, loaded at once.
class Resources {
  public:
    static Resources& Instance();

    template <typename T>
    void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
        entries_.insert_or_assign(
            std::move(path), Entry{std::type_index(typeid(T)),
                                   [make = std::move(make)]() -> std::shared_ptr<void> { return make(); }});
    }
    // Forgets the asset at `path` (its loaded copies stay with whoever holds them).
    void Unregister(std::string_view path);
    // The sprites of a texture at `path` (LoadAll of sprites).
    void RegisterSprites(std::string path, std::string texture, std::vector<std::string> spriteNames);
    void Clear();

    // The asset at `path` as T, or none (unknown path, another type, or a refused path).
    template <typename T>
    std::shared_ptr<T> Load(std::string_view path) {
        const Entry* entry = Find(path);
        if (entry == nullptr || entry->type != std::type_index(typeid(T))) return nullptr;
        ++loads_;
        return std::static_pointer_cast<T>(entry->make());
    }
    // Every sprite at `path`; empty when there is none.
    std::vector<SpritePtr> LoadAllSprites(std::string_view path);
    // The engine's unload of one loaded asset from memory.
    void UnloadAsset(std::string_view path);
    int Loads() const { return loads_; }
    int Unloads() const { return unloads_; }

    // A path inside the folder: no "\", no ".." part and no leading "/".
    static bool IsSafePath(std::string_view path);

  private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
    };
    const Entry* Find(std::string_view path) const;

    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::pair<std::string, std::vector<std::string>>, std::less<>> sprites_;
    int loads_ = 0;
    int unloads_ = 0;
};

}  // namespace bluegray
