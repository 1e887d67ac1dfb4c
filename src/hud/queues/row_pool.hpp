// A pool of row objects: rows are made from a factory on first need, spawned under a parent and
// despawned into the pool's own inactive holder, never destroyed while the pool lives. The list of
// spawned rows keeps their spawn order (least recently spawned first). Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

template <typename Row>
class RowPool {
  public:
    using Factory = std::function<Row*(SceneObject& parent)>;

    RowPool(std::string name, SceneObject& owner, Factory factory) : factory_(std::move(factory)) {
        holder_ = Weak<SceneObject>(SceneObject::Create("[" + name + "]", &owner));
        holder_.Get()->SetActive(false);
    }

    Row* Spawn(SceneObject& parent) {
        Row* row = nullptr;
        while (!free_.empty() && row == nullptr) {
            row = free_.back().Get();
            free_.pop_back();
        }
        if (row == nullptr) row = factory_(*holder_.Get());
        row->Object().SetParent(&parent);
        row->Object().SetActive(true);
        spawned_.push_back(Weak<Row>(row));
        ++spawns_;
        return row;
    }

    bool IsSpawned(const Row* row) const {
        return std::any_of(spawned_.begin(), spawned_.end(),
                           [row](const Weak<Row>& w) { return w.Get() == row; });
    }

    // False when the row is not spawned from this pool.
    bool Despawn(Row* row) {
        const auto found = std::find_if(spawned_.begin(), spawned_.end(),
                                        [row](const Weak<Row>& w) { return w.Get() == row; });
        if (found == spawned_.end()) return false;
        spawned_.erase(found);
        if (SceneObject* holder = holder_.Get()) row->Object().SetParent(holder);
        free_.push_back(Weak<Row>(row));
        if (onDespawn) onDespawn(*row);
        return true;
    }

    void DespawnAll() {
        while (!spawned_.empty()) {
            Row* row = spawned_.front().Get();
            if (row == nullptr) {
                spawned_.erase(spawned_.begin());
                continue;
            }
            Despawn(row);
        }
    }

    // The spawned rows in spawn order.
    std::vector<Row*> Spawned() const {
        std::vector<Row*> rows;
        rows.reserve(spawned_.size());
        for (const Weak<Row>& w : spawned_) {
            if (Row* row = w.Get()) rows.push_back(row);
        }
        return rows;
    }
    std::size_t SpawnedCount() const { return spawned_.size(); }
    // Rows made so far, spawned or not.
    std::size_t Made() const { return spawned_.size() + free_.size(); }
    std::size_t Spawns() const { return spawns_; }

    std::function<void(Row&)> onDespawn;

  private:
    Factory factory_;
    Weak<SceneObject> holder_;
    std::vector<Weak<Row>> spawned_;
    std::vector<Weak<Row>> free_;
    std::size_t spawns_ = 0;
};

}  // namespace bluegray
