// The guides' scene searches, as a graph waiting for an object runs them once a frame: the name
// search over every active object (depth first, exact and containing) on 10k- and 50k-object
// scenes for a name that is not there (the costly case: the whole scene is walked each frame),
// beside a name index and a prefix index built once; and 1,000 "/"-path lookups a frame, split on
// each call, beside paths tokenised once and walked step by step. Aim: under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "tutorial/city/guide_actions.hpp"

namespace bluegray {
namespace {

// A scene of `count` objects: roots of 10 children each, 10 grandchildren under every child.
struct SearchScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<SceneObject*> all;
    std::vector<std::string> paths;

    explicit SearchScene(int count) {
        for (int r = 0; static_cast<int>(all.size()) < count; ++r) {
            SceneObject* root = SceneObject::Create("Root " + std::to_string(r));
            all.push_back(root);
            for (int c = 0; c < 10 && static_cast<int>(all.size()) < count; ++c) {
                SceneObject* child = SceneObject::Create("Child " + std::to_string(c), root);
                all.push_back(child);
                for (int g = 0; g < 10 && static_cast<int>(all.size()) < count; ++g) {
                    all.push_back(SceneObject::Create("Item " + std::to_string(g), child));
                    if (paths.size() < 1000)
                        paths.push_back(root->Name() + "/" + child->Name() + "/Item " + std::to_string(g));
                }
            }
        }
    }
};

SearchScene& Scene(int count) {
    static std::map<int, std::unique_ptr<SearchScene>> scenes;
    auto& scene = scenes[count];
    if (!scene) scene = std::make_unique<SearchScene>(count);
    return *scene;
}

void BM_NameSearchDepthFirst(benchmark::State& state) {
    Scene(static_cast<int>(state.range(0)));
    const bool fuzzy = state.range(1) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(tutorial::FindByName("Not There", fuzzy, false));
}
BENCHMARK(BM_NameSearchDepthFirst)
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Args({50'000, 0})
    ->Args({50'000, 1});

// Baseline: a name index built once (exact names), and a sorted one for names by prefix.
void BM_NameIndex(benchmark::State& state) {
    SearchScene& scene = Scene(static_cast<int>(state.range(0)));
    std::unordered_multimap<std::string, SceneObject*> exact;
    std::multimap<std::string, SceneObject*, std::less<>> sorted;
    for (SceneObject* object : scene.all) {
        exact.emplace(object->Name(), object);
        sorted.emplace(object->Name(), object);
    }
    const bool prefix = state.range(1) != 0;
    for (auto _ : state) {
        if (prefix) {
            auto at = sorted.lower_bound(std::string_view("Not There"));
            benchmark::DoNotOptimize(at != sorted.end() && at->first.rfind("Not There", 0) == 0);
        } else {
            benchmark::DoNotOptimize(exact.find("Not There"));
        }
    }
}
BENCHMARK(BM_NameIndex)->Args({10'000, 0})->Args({10'000, 1})->Args({50'000, 0})->Args({50'000, 1});

void BM_PathLookupsPerFrame(benchmark::State& state) {
    SearchScene& scene = Scene(10'000);
    for (auto _ : state)
        for (const std::string& path : scene.paths)
            benchmark::DoNotOptimize(tutorial::FindActiveByPath(path));
}
BENCHMARK(BM_PathLookupsPerFrame);

// Baseline: each path split once into its names; a lookup walks them from a root found by name.
void BM_TokenisedPathLookupsPerFrame(benchmark::State& state) {
    SearchScene& scene = Scene(10'000);
    std::unordered_map<std::string, SceneObject*> roots;
    for (SceneObject* object : scene.all)
        if (object->Parent() == nullptr) roots.emplace(object->Name(), object);
    std::vector<std::vector<std::string>> tokens;
    for (const std::string& path : scene.paths) {
        std::vector<std::string> names;
        std::size_t from = 0;
        for (std::size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1)
            names.push_back(path.substr(from, slash - from));
        names.push_back(path.substr(from));
        tokens.push_back(std::move(names));
    }
    for (auto _ : state) {
        for (const auto& names : tokens) {
            const auto root = roots.find(names.front());
            SceneObject* at = root != roots.end() ? root->second : nullptr;
            for (std::size_t i = 1; at != nullptr && i < names.size(); ++i) at = at->Find(names[i]);
            benchmark::DoNotOptimize(at);
        }
    }
}
BENCHMARK(BM_TokenisedPathLookupsPerFrame);

}  // namespace
}  // namespace bluegray
