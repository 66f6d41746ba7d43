#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sys/DateTime.h"
#include "platform/sys/Random.h"
#include "platform/sys/TimeSpan.h"
#include "util/random/ZeniRandom.h"

namespace Quillmoss {

// One keyed stream. Its seed lives for TimeBetweenRegeneration of game time and is renewed by the first
// construction (or, when asked, the first draw) after that; the draw count is stored with it, so the stream
// can be rewound to any earlier step and give the same values again.
class ZeniRandom::Block {
public:
    class SavedData;

    using LifetimeOf = std::function<sys::TimeSpan(sys::DateTime lastRegeneration)>;

    // Each constructor sets regenerationDateReached to whether the seed was due, that is whether this
    // construction renewed it. The stream starts at step 0 whatever was stored: SetSeedStep(LastStep())
    // continues where it stopped.
    // The seed lives until that date, counted from its last renewal as stored before construction.
    Block(std::string key, sys::DateTime dateForRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep = false);
    // The seed lives as long as the function says for its stored last renewal.
    Block(std::string key, const LifetimeOf& onTimeBetweenRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep = false);
    // The seed lives that long; zero renews it now.
    Block(std::string key, sys::TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep = false);
    ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    [[nodiscard]] const std::string& Key() const noexcept { return key_; }
    [[nodiscard]] sys::TimeSpan TimeBetweenRegeneration() const noexcept { return timeBetweenRegeneration_; }
    [[nodiscard]] bool CheckForRegenerationEveryStep() const noexcept {
        return checkForRegenerationEveryStep_;
    }

    [[nodiscard]] std::int32_t Seed() const;
    [[nodiscard]] std::int32_t LastStep() const;
    [[nodiscard]] sys::DateTime LastRegenerationDate() const;
    void SetLastRegenerationDate(sys::DateTime date);

    // Game time left before the seed renews; zero when it is due (never renewed, the clock set back before
    // the last renewal, or the lifetime over).
    [[nodiscard]] sys::TimeSpan LeftTimeForRegeneration() const;

    // Rewinds to the seed's start and draws `step` values, so the next draw gives the value that followed
    // that step when the seed was first used.
    void SetSeedStep(std::int32_t step);

    // One draw each, counted in LastStep: a number from 0 to 2,147,483,646; from 0 up to but not including
    // maxValue; a real from 0 up to but not including 1; from min up to but not including max.
    std::int32_t Next();
    std::int32_t Next(std::int32_t maxValue);
    double Value();
    std::int32_t Range(std::int32_t min, std::int32_t max);

private:
    void Initialize(bool& regenerationDateReached);
    void RenewSeed();
    void RestartGenerator();
    // Counts the draw and, when asked to check on every step, renews a due seed first: the generator then
    // restarts from the new seed and this draw is the new seed's first step, so seed and step always describe
    // the values drawn.
    sys::Random& StepGenerator();

    std::string key_;
    sys::TimeSpan timeBetweenRegeneration_;
    bool checkForRegenerationEveryStep_ = false;
    std::unique_ptr<SavedData> savedData_;
    std::optional<sys::Random> randomGenerator_;
};

}  // namespace Quillmoss
