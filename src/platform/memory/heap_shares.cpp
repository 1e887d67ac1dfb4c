#include "platform/memory/heap_shares.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <map>

namespace bluegray {

namespace {

struct Open {
    double start = 0;     // the live heap when the work began
    double children = 0;  // what the nested works counted in the meantime
};

std::vector<Open>& Stack() {
    static std::vector<Open> stack;
    return stack;
}

std::map<std::pair<std::string, std::string>, HeapShares::Share>& Counted() {
    static std::map<std::pair<std::string, std::string>, HeapShares::Share> counted;
    return counted;
}

std::function<double()>& Reader() {
    static std::function<double()> reader;
    return reader;
}

double Live() {
    return Reader() ? Reader()() : HeapShares::LiveHeapBytes();
}

}  // namespace

void HeapShares::Enable(bool on, std::function<double()> liveHeap) {
    enabled_ = on;
    Reader() = std::move(liveHeap);
}

double HeapShares::LiveHeapBytes() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = ::mallinfo2();
    // The small blocks in use and the blocks mapped on their own.
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
#else
    return 0;
#endif
}

void HeapShares::Begin() {
    Stack().push_back({Live(), 0});
}

void HeapShares::Finish(std::string_view owner, std::string_view kind) {
    std::vector<Open>& stack = Stack();
    if (stack.empty()) return;
    const Open open = stack.back();
    stack.pop_back();
    const double total = Live() - open.start;
    if (!stack.empty()) stack.back().children += total;
    auto key = std::make_pair(std::string(owner), std::string(kind));
    auto it = Counted().find(key);
    if (it == Counted().end()) it = Counted().emplace(key, Share{key.first, key.second, 0, 0}).first;
    it->second.bytes += total - open.children;
    ++it->second.count;
}

std::vector<HeapShares::Share> HeapShares::Shares() {
    std::vector<Share> shares;
    shares.reserve(Counted().size());
    for (const auto& [key, share] : Counted()) shares.push_back(share);
    return shares;
}

void HeapShares::Clear() {
    Counted().clear();
    Stack().clear();
}

}  // namespace bluegray
