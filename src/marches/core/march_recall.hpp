// Recalling a march with a march-recall item: the recall request with its interface block, then
// the recalled march comes back by push. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/loop/routine.hpp"

namespace bluegray {

class Item;

namespace march_recall {

// GameManager::StartMarchRecall: with an item starts IStartMarchRecall; in every case hides the top
// screen and unblocks the interface.
void StartMarchRecall(const std::shared_ptr<Item>& item, std::uint64_t marchId, bool getAndUse,
                      bool isAllianceMarch);
Routine IStartMarchRecall(std::string itemId, std::uint64_t marchId, bool getAndUse, bool isAllianceMarch);

}  // namespace march_recall
}  // namespace bluegray
