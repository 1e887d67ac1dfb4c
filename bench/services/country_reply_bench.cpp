// The geolocation reply's scan for its first balanced parenthesised group, on a 1 MB body whose
// every parenthesis is open until the last group (the hard case: a scan from each '(' would read
// the rest of the body each time), beside a plain nested scan from each '(' on a body a
// hundredth of the size.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/country/country_detection.hpp"

namespace bluegray::services {
namespace {

std::string OpenBody(std::size_t size) {
    std::string body(size, '(');
    body += "(DE)";
    return body;
}

// From each '(' on, until its group closes: what a backtracking pattern does.
std::optional<std::size_t> NestedScan(std::string_view body) {
    for (std::size_t start = 0; start < body.size(); ++start) {
        if (body[start] != '(') continue;
        int depth = 0;
        for (std::size_t i = start + 1; i < body.size(); ++i) {
            if (body[i] == '(') {
                ++depth;
            } else if (body[i] == ')') {
                if (depth == 0) {
                    if (i > start + 1) return start;
                    break;
                }
                --depth;
            }
        }
    }
    return std::nullopt;
}

void BM_LinearScan1MB(benchmark::State& state) {
    const std::string body = OpenBody(std::size_t{1} << 20);
    for (auto _ : state) benchmark::DoNotOptimize(FirstBalancedGroup(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_LinearScan1MB);

void BM_NestedScan10KB(benchmark::State& state) {
    const std::string body = OpenBody(std::size_t{10} << 10);
    for (auto _ : state) benchmark::DoNotOptimize(NestedScan(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_NestedScan10KB);

}  // namespace
}  // namespace bluegray::services
