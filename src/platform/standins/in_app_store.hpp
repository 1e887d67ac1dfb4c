// Stand-in for the platform's in-app store: a purchase of a store product is recorded in memory
// for tests and logged, and nothing is bought; the device answers as one without a store account
// would, so no purchase completes and no pack arrives. Any thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class InAppStore {
  public:
    static InAppStore& Instance();
    // The purchase of the product with that back-end id.
    void BuyProduct(std::string_view productBackEndId);
    std::vector<std::string> Purchases() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> purchases_;
};

}  // namespace bluegray
