// A round trip of a plain record through the engine's JSON utility, against a serialiser written by
// hand for that one record (its writer appends the text, its reader picks the members by name).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/CompareWithBaseline.h"
#include "platform/engine/json/JsonFields.h"
#include "platform/engine/json/JsonUtility.h"

namespace {

// Turns one sample offer into JSON text and back in two ways, and measures one against the other.
// The engine's side works from the field lists declared in the records, while the baseline spells
// out each member in a writer and a reader that must agree on the names. A member added to a
// record therefore has to be added to both of those functions too, or the two sides stop doing
// equal work.
struct Reward {
    int itemId = 0;
    int amount = 0;
    ENGINE_JSON_FIELDS(Reward, itemId, amount)
};

struct Offer {
    std::string name;
    int price = 0;
    float discount = 0.0f;
    bool available = false;
    std::vector<Reward> rewards;
    ENGINE_JSON_FIELDS(Offer, name, price, discount, available, rewards)
};

Offer SampleOffer() {
    Offer offer{"Golden wagon", 1250, 0.25f, true, {}};
    // Gives eight rewards, from {100, 0} to {107, 21}.
    for (int i = 0; i < 8; ++i) {
        offer.rewards.push_back({100 + i, i * 3});
    }
    return offer;
}

// The name is pasted in unescaped, so it must hold no quotes, backslashes or control characters.
// The discount is written with six decimals, 0.25 as 0.250000.
std::string WriteByHand(const Offer& offer) {
    std::string text = R"({"name":")" + offer.name + R"(","price":)" + std::to_string(offer.price) +
                       R"(,"discount":)" + std::to_string(offer.discount) + R"(,"available":)" +
                       (offer.available ? "true" : "false") + R"(,"rewards":[)";
    for (std::size_t i = 0; i < offer.rewards.size(); ++i) {
        // The comma goes before each reward but the first, so an empty list still closes as [].
        text += (i == 0 ? "" : ",");
        text += R"({"itemId":)" + std::to_string(offer.rewards[i].itemId) + R"(,"amount":)" +
                std::to_string(offer.rewards[i].amount) + "}";
    }
    return text + "]}";
}

// Malformed text makes parse throw, and a missing member makes at() throw, so no half-filled offer
// is returned.
Offer ReadByHand(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    Offer offer;
    offer.name = json.at("name").get<std::string>();
    offer.price = json.at("price").get<int>();
    offer.discount = json.at("discount").get<float>();
    offer.available = json.at("available").get<bool>();
    for (const auto& reward : json.at("rewards")) {
        offer.rewards.push_back({reward.at("itemId").get<int>(), reward.at("amount").get<int>()});
    }
    return offer;
}

void BM_JsonUtilityRoundTrip(benchmark::State& state) {
    const Offer offer = SampleOffer();
    bench::CompareWithBaseline(
        state,
        [&] {
            const Offer copy = engine::JsonUtility::FromJson<Offer>(engine::JsonUtility::ToJson(offer));
            benchmark::DoNotOptimize(copy.rewards.data());
        },
        [&] {
            const Offer copy = ReadByHand(WriteByHand(offer));
            benchmark::DoNotOptimize(copy.rewards.data());
        });
}
BENCHMARK(BM_JsonUtilityRoundTrip)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
