#include "platform/memory/heap_shares.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <map>
#include <string>
#include <utility>

namespace bluegray {

namespace {

struct Open {
    double start = 0;     // the live heap when the work began
    double children = 0;  // what the nested works counted in the meantime
    std::string owner;    // the owner and kind it counts to
    std::string kind;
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

void HeapShares::Begin(std::string_view owner, std::string_view kind) {
    // Its names are made before the heap is read, so that they count to nobody.
    Stack().push_back({0, 0, std::string(owner), std::string(kind)});
    Stack().back().start = Live();
}

bool HeapShares::BeginPart(std::string_view part) {
    std::vector<Open>& stack = Stack();
    if (stack.empty()) return false;
    // As in Begin: the part's names are made before the heap is read.
    Open open{0, 0, stack.back().owner, stack.back().kind + ":" + std::string(part)};
    stack.push_back(std::move(open));
    stack.back().start = Live();
    return true;
}

namespace {

// Counts what the work of `open` (taken off the stack) kept, less what its nested works counted.
void Record(const Open& open) {
    const double total = Live() - open.start;
    std::vector<Open>& stack = Stack();
    if (!stack.empty()) stack.back().children += total;
    auto key = std::make_pair(open.owner, open.kind);
    auto it = Counted().find(key);
    if (it == Counted().end())
        it = Counted().emplace(key, HeapShares::Share{key.first, key.second, 0, 0}).first;
    it->second.bytes += total - open.children;
    ++it->second.count;
}

}  // namespace

void HeapShares::Finish() {
    std::vector<Open>& stack = Stack();
    if (stack.empty()) return;
    const Open open = std::move(stack.back());
    stack.pop_back();
    Record(open);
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
