// Push decoding, from a whole binary package to its route and JSON tree (dropped again, as each push
// is once handled), beside a bare boost::json::parse of the same bodies (freed too), for small pushes
// (gold and power refreshes) and for pushes shaped like a busy session's: resource, gold and power
// refreshes, player records, marches, chat lines and a few large lists, half of them with a
// compressed route. Reports the ratio (decode time / bare parse time, lower is better), timed in
// alternating rounds so that a busy machine weighs on both alike (ratio: of all rounds; ratio_best:
// of the fastest round of each, as a busy machine only ever slows a round down), and the heap
// allocations per push;
// with the quick parse of push bodies (quick:1) and, as the baseline, the general parser alone
// (quick:0). The goals: small pushes within 0.8 of the bare parse, mixed ones within 0.5.
// The second benchmark puts the ways a body can be decoded side by side on the same bodies, each as
// the ratio of its fastest round to the bare parse's: the transient tree pushes use (cut from an arena block,
// dropped in one step), with the quick parse and with the general parser alone, the tree of memory of its own
// that replies use (shared blocks, freed node by node), a reused parser into heap memory, a reused
// parser into a reused monotonic buffer (the floor for the general parser), and the quick parse
// into that buffer.
#include "core/net/message_protocol.hpp"
#include "core/net/package_protocol.hpp"
#include "platform/json/json_decoder.hpp"
#include "platform/json/json_quick_parse.hpp"
#include "platform/json/transient_tree.hpp"

#include "../allocation_counter.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace bluegray {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Push {
    std::string route;
    std::string body;
};

std::string N(std::uint32_t i) {
    return std::to_string(i);
}

std::string Resources(std::uint32_t i) {
    std::string out = "{";
    for (int type = 1; type <= 5; ++type) {
        if (type > 1) out += ',';
        out +=
            '"' + N(type) + R"(":{"type":)" + N(type) + R"(,"amount":)" + N(5000 + i % 997) +
            R"(,"updated_at":"2024-06-01 10:00:00","production":900,"productionBonus":0,"capacity":20000,"capacityBonus":0})";
    }
    return out + "}";
}

std::string User(std::uint32_t i) {
    return R"({"user":{"id":)" + N(100000 + i) + R"(,"name":"Player)" + N(i) +
           R"(","side":1,"level":23,"vipLevel":4,"vipPoints":12850,"power":)" + N(250000 + i) +
           R"(,"allianceId":77,"allianceRole":2,"avatar":"portrait_07","frame":"frame_gold","kingdomId":12,)"
           R"("x":311,"y":472,"kills":5012,"shield":"2024-06-02 08:00:00","language":"en","country":"US",)"
           R"("flags":{"tutorial":true,"rated":false,"linked":true},"teleports":3,"energy":48,"maxEnergy":60}})";
}

std::string March(std::uint32_t i) {
    std::string troops = "[";
    for (int t = 0; t < 6; ++t) {
        if (t > 0) troops += ',';
        troops += R"({"type":)" + N(t % 4 + 1) + R"(,"tier":)" + N(t / 4 + 1) + R"(,"amount":)" +
                  N(1200 + i % 300) + "}";
    }
    troops += "]";
    return R"({"march":{"id":")" + N(i) +
           R"(a7f","userId":100231,"type":2,"state":1,"from":{"x":311,"y":472},)"
           R"("to":{"x":318,"y":466},"startTime":"2024-06-01 10:00:00","endTime":"2024-06-01 10:04:12",)"
           R"("commanderId":5,"troops":)" +
           troops + R"(,"speedBonus":15,"load":0}})";
}

std::string Chat(std::uint32_t i) {
    return R"({"channel":"alliance_77","message":{"id":)" + N(i) +
           R"(,"userId":100231,"name":"Player231",)"
           R"("text":"Rally at the fort in ten minutes, bring siege troops and healers please","time":"2024-06-01 10:00:00",)"
           R"("avatar":"portrait_07","frame":"frame_gold","vip":4,"role":2}})";
}

std::string Ranking(std::uint32_t i) {
    std::string list = "[";
    for (int r = 0; r < 50; ++r) {
        if (r > 0) list += ',';
        list += R"({"rank":)" + N(r + 1) + R"(,"userId":)" + N(100000 + r) + R"(,"name":"Player)" + N(r) +
                R"(","score":)" + N(900000 - r * 1000 + i % 7) + R"(,"alliance":"TAG"})";
    }
    return R"({"event":31,"rankings":)" + list + "]}";
}

// About 1,000 pushes in the proportions a busy session sees.
std::vector<Push> MixedPushes() {
    std::mt19937 rng(11);
    std::vector<Push> pushes;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        const int pick = std::uniform_int_distribution<int>(0, 99)(rng);
        if (pick < 30) {
            pushes.push_back({"onRefreshResources", Resources(i)});
        } else if (pick < 55) {
            pushes.push_back({"onRefreshGold", R"({"gold":{"amount":)" + N(760 + i) + "}}"});
        } else if (pick < 70) {
            pushes.push_back({"onRefreshPower", R"({"power":)" + N(1250 + i) + "}"});
        } else if (pick < 80) {
            pushes.push_back({"onRefreshUser", User(i)});
        } else if (pick < 90) {
            pushes.push_back({"onMarchUpdate", March(i)});
        } else if (pick < 98) {
            pushes.push_back({"onChatMessage", Chat(i)});
        } else {
            pushes.push_back({"onEventRankings", Ranking(i)});
        }
    }
    return pushes;
}

// 1,000 of the smallest pushes: gold and power refreshes.
std::vector<Push> SmallPushes() {
    std::vector<Push> pushes;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        if (i % 2 == 0) {
            pushes.push_back({"onRefreshGold", R"({"gold":{"amount":)" + N(760 + i) + "}}"});
        } else {
            pushes.push_back({"onRefreshPower", R"({"power":)" + N(1250 + i) + "}"});
        }
    }
    return pushes;
}

MessageProtocol::RouteDictionary Dict() {
    return {{"onRefreshResources", 1}, {"onRefreshGold", 2}, {"onRefreshPower", 3}, {"onRefreshUser", 4},
            {"onMarchUpdate", 5},      {"onChatMessage", 6}, {"onEventRankings", 7}};
}

MessageProtocol::RouteAbbreviations Abbrs() {
    MessageProtocol::RouteAbbreviations abbrs;
    for (const auto& [route, code] : Dict()) abbrs.emplace(code, route);
    return abbrs;
}

struct Workload {
    std::vector<Push> pushes;
    std::vector<Bytes> packages;
    std::size_t bodyBytes = 0;
};

Workload MakeWorkload(std::vector<Push> pushes) {
    Workload w;
    w.pushes = std::move(pushes);
    const auto dict = Dict();
    for (std::size_t i = 0; i < w.pushes.size(); ++i) {
        const Push& push = w.pushes[i];
        Bytes message;
        if (i % 2 == 0) {
            const std::uint16_t code = dict.at(push.route);
            message = {0x07, static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
        } else {
            message = {0x06, static_cast<std::uint8_t>(push.route.size())};
            message.insert(message.end(), push.route.begin(), push.route.end());
        }
        message.insert(message.end(), push.body.begin(), push.body.end());
        w.packages.push_back(PackageProtocol::encode(PackageType::PKG_DATA, message));
        w.bodyBytes += push.body.size();
    }
    return w;
}

const Workload& GetWorkload(std::int64_t which) {
    static const Workload small = MakeWorkload(SmallPushes());
    static const Workload mixed = MakeWorkload(MixedPushes());
    return which == 0 ? small : mixed;
}

const char* WorkloadName(std::int64_t which) {
    return which == 0 ? "small pushes" : "mixed pushes";
}

using SteadyDuration = std::chrono::duration<double>;

// Runs `decode` over the workload's bodies once and returns the seconds it took.
template <typename Decode>
double Round(const Workload& w, Decode&& decode) {
    const auto start = SteadyClock::now();
    for (std::size_t i = 0; i < w.pushes.size(); ++i) decode(i);
    return SteadyDuration(SteadyClock::now() - start).count();
}

double BareParseRound(const Workload& w) {
    return Round(w, [&](std::size_t i) {
        JsonNode tree = boost::json::parse(w.pushes[i].body);
        benchmark::DoNotOptimize(tree);
    });
}

void BM_PushDecodeAgainstBareParse(benchmark::State& state) {
    const Workload& w = GetWorkload(state.range(0));
    SetQuickParseInUse(state.range(1) != 0);
    MessageProtocol protocol(Dict(), Abbrs());
    const auto decodeRound = [&] {
        return Round(w, [&](std::size_t i) {
            const Package package = PackageProtocol::decode(w.packages[i]);
            auto message = protocol.decode(package.body);
            benchmark::DoNotOptimize(message);
        });
    };
    decodeRound();  // the arena's first blocks are committed before the timing
    double decodeSeconds = 0;
    double bareSeconds = 0;
    double decodeBest = std::numeric_limits<double>::infinity();
    double bareBest = std::numeric_limits<double>::infinity();
    std::size_t allocations = 0;
    std::size_t bareAllocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        const double decodeTook = decodeRound();
        decodeSeconds += decodeTook;
        decodeBest = std::min(decodeBest, decodeTook);
        const std::size_t between = bench::Allocations();
        const double bareTook = BareParseRound(w);
        bareSeconds += bareTook;
        bareBest = std::min(bareBest, bareTook);
        bareAllocations += bench::Allocations() - between;
        allocations += between - before;
    }
    SetQuickParseInUse(true);
    const double pushes = static_cast<double>(w.packages.size() * state.iterations());
    std::string label(WorkloadName(state.range(0)));
    label.append(state.range(0) == 0 ? ", goal: ratio <= 0.8" : ", goal: ratio <= 0.5");
    state.SetLabel(label);
    state.SetItemsProcessed(static_cast<std::int64_t>(pushes));
    state.counters["decode_ns/push"] = decodeSeconds * 1e9 / pushes;
    state.counters["bare_parse_ns/push"] = bareSeconds * 1e9 / pushes;
    state.counters["ratio"] = decodeSeconds / bareSeconds;
    state.counters["ratio_best"] = decodeBest / bareBest;
    state.counters["allocs/push"] = static_cast<double>(allocations) / pushes;
    state.counters["bare_allocs/push"] = static_cast<double>(bareAllocations) / pushes;
    state.counters["body_bytes/push"] =
        static_cast<double>(w.bodyBytes) / static_cast<double>(w.pushes.size());
}
BENCHMARK(BM_PushDecodeAgainstBareParse)
    ->ArgNames({"mixed", "quick"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The ways of decoding one body, each timed in the same alternating rounds as the bare parse.
void BM_BodyDecodersAgainstBareParse(benchmark::State& state) {
    const Workload& w = GetWorkload(state.range(0));
    JsonDecoder decoder;
    boost::json::parser parser;
    std::vector<unsigned char> buffer(std::size_t{1} << 20);
    boost::json::monotonic_resource monotonic(buffer.data(), buffer.size());
    const auto text = [&](std::size_t i) -> const std::string& { return w.pushes[i].body; };
    const std::array<std::function<void(std::size_t)>, 6> decoders = {
        [&](std::size_t i) {
            boost::system::error_code ec;
            TransientTree tree = decoder.DecodeTransient(text(i), ec);
            benchmark::DoNotOptimize(tree);
        },
        [&](std::size_t i) {
            boost::system::error_code ec;
            SetQuickParseInUse(false);
            TransientTree tree = decoder.DecodeTransient(text(i), ec);
            SetQuickParseInUse(true);
            benchmark::DoNotOptimize(tree);
        },
        [&](std::size_t i) {
            boost::system::error_code ec;
            JsonNode tree = decoder.Decode(text(i), ec);
            benchmark::DoNotOptimize(tree);
        },
        [&](std::size_t i) {
            boost::system::error_code ec;
            parser.reset();
            parser.write(text(i).data(), text(i).size(), ec);
            JsonNode tree = parser.release();
            benchmark::DoNotOptimize(tree);
        },
        [&](std::size_t i) {
            boost::system::error_code ec;
            parser.reset(&monotonic);
            parser.write(text(i).data(), text(i).size(), ec);
            {
                JsonNode tree = parser.release();
                benchmark::DoNotOptimize(tree);
            }
            parser.reset();
            monotonic.release();
        },
        [&](std::size_t i) {
            {
                std::optional<JsonNode> tree = QuickParseJson(text(i), &monotonic);
                if (!tree) std::abort();
                benchmark::DoNotOptimize(*tree);
            }
            monotonic.release();
        },
    };
    std::array<double, 6> seconds{};
    seconds.fill(std::numeric_limits<double>::infinity());
    double bareSeconds = std::numeric_limits<double>::infinity();
    for (const auto& decode : decoders) Round(w, decode);
    for (auto _ : state) {
        for (std::size_t k = 0; k < decoders.size(); ++k)
            seconds[k] = std::min(seconds[k], Round(w, decoders[k]));
        bareSeconds = std::min(bareSeconds, BareParseRound(w));
    }
    state.SetLabel(WorkloadName(state.range(0)));
    state.counters["transient"] = seconds[0] / bareSeconds;
    state.counters["transient_general"] = seconds[1] / bareSeconds;
    state.counters["own_memory"] = seconds[2] / bareSeconds;
    state.counters["parser_heap"] = seconds[3] / bareSeconds;
    state.counters["parser_monotonic"] = seconds[4] / bareSeconds;
    state.counters["quick_monotonic"] = seconds[5] / bareSeconds;
    state.counters["bare_parse_ns/push"] = bareSeconds * 1e9 / static_cast<double>(w.pushes.size());
}
BENCHMARK(BM_BodyDecodersAgainstBareParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
