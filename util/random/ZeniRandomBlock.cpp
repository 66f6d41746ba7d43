/*
 * Runs one named random stream whose seed, draw count and renewal date live in SavedData. The
 * constructors differ only in how they arrive at the lifetime of a seed, then share Initialize,
 * which renews a seed that is due and starts the generator. Every draw passes through
 * StepGenerator, which counts it and, if asked to, checks first whether the seed has run out.
 */
#include "util/random/ZeniRandomBlock.h"

#include <utility>

#include "platform/engine/random/Random.h"
#include "util/random/ZeniRandomSavedData.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss {

using Block = ZeniRandom::Block;
using TimeManager::NTimeManager;

namespace {

// Nine decimal digits from the engine's shared random, the first never 0.
std::int32_t NewNineDigitSeed() {
    // Nine digits reach at most 999,999,999, which fits a std::int32_t; a tenth could overflow it.
    std::int32_t seed = engine::Random::Range(1, 10);
    for (int digit = 1; digit < 9; ++digit) {
        seed = seed * 10 + engine::Random::Range(0, 10);
    }
    return seed;
}

}  // namespace

Block::Block(std::string key, sys::DateTime dateForRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : key_(std::move(key)),
      checkForRegenerationEveryStep_(checkForRegenerationEveryStep),
      savedData_(std::make_unique<SavedData>(key_)) {
    // The date becomes a lifetime counted from the last renewal: renewed on day 10 with a date of
    // day 15 gives five days, and later renewals keep those five days.
    timeBetweenRegeneration_ = dateForRegeneration - savedData_->LastRegenerationDate();
    Initialize(regenerationDateReached);
}

Block::Block(std::string key, const LifetimeOf& onTimeBetweenRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : key_(std::move(key)),
      checkForRegenerationEveryStep_(checkForRegenerationEveryStep),
      savedData_(std::make_unique<SavedData>(key_)) {
    if (onTimeBetweenRegeneration) {
        // Asked once, with the renewal date as it was before Initialize can change it.
        timeBetweenRegeneration_ = onTimeBetweenRegeneration(savedData_->LastRegenerationDate());
    }
    Initialize(regenerationDateReached);
}

Block::Block(std::string key, sys::TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : key_(std::move(key)),
      timeBetweenRegeneration_(timeBetweenRegeneration),
      checkForRegenerationEveryStep_(checkForRegenerationEveryStep),
      savedData_(std::make_unique<SavedData>(key_)) {
    Initialize(regenerationDateReached);
}

Block::~Block() = default;

void Block::Initialize(bool& regenerationDateReached) {
    regenerationDateReached = LeftTimeForRegeneration() == sys::TimeSpan::Zero;
    if (regenerationDateReached) {
        RenewSeed();
    }
    // Must follow the renewal, because the generator is built from the stored seed.
    RestartGenerator();
}

std::int32_t Block::Seed() const {
    return savedData_->Seed();
}

std::int32_t Block::LastStep() const {
    return savedData_->LastStep();
}

sys::DateTime Block::LastRegenerationDate() const {
    return savedData_->LastRegenerationDate();
}

void Block::SetLastRegenerationDate(sys::DateTime date) {
    savedData_->SetLastRegenerationDate(date);
}

sys::TimeSpan Block::LeftTimeForRegeneration() const {
    const sys::DateTime lastRenewal = LastRegenerationDate();
    const sys::DateTime now = NTimeManager::CurrentTime();
    // A stream never renewed, or one whose renewal lies ahead of the game clock, counts as due at
    // once.
    if (lastRenewal == sys::DateTime::MinValue || lastRenewal > now) {
        return sys::TimeSpan::Zero;
    }
    // Compared before subtracting, so no lifetime, however long, can overflow.
    const sys::TimeSpan elapsed = now - lastRenewal;
    return timeBetweenRegeneration_ > elapsed ? timeBetweenRegeneration_ - elapsed : sys::TimeSpan::Zero;
}

// Replays the stream from its seed, so the cost grows with the step. StepGenerator counts each
// draw, which brings the saved count back up to step unless a renewal on the way restarts it; zero
// or less leaves the stream at its start.
void Block::SetSeedStep(std::int32_t step) {
    savedData_->SetLastStep(0);
    RestartGenerator();
    for (std::int32_t drawn = 0; drawn < step; ++drawn) {
        (void)StepGenerator().Next();
    }
}

std::int32_t Block::Next() {
    return StepGenerator().Next();
}

std::int32_t Block::Next(std::int32_t maxValue) {
    return StepGenerator().Next(maxValue);
}

double Block::Value() {
    return StepGenerator().NextDouble();
}

std::int32_t Block::Range(std::int32_t min, std::int32_t max) {
    // The difference max - min has to fit a std::int32_t.
    return min + Next(max - min);
}

// Changes the saved data only; the generator runs on with the old seed until RestartGenerator is
// called.
void Block::RenewSeed() {
    savedData_->SetSeed(NewNineDigitSeed());
    savedData_->SetLastStep(0);
    savedData_->SetLastRegenerationDate(NTimeManager::CurrentTime());
}

void Block::RestartGenerator() {
    randomGenerator_.emplace(savedData_->Seed());
}

// Counts one draw, so callers must take exactly one number from the returned generator for each
// call.
sys::Random& Block::StepGenerator() {
    savedData_->SetLastStep(savedData_->LastStep() + 1);
    if (checkForRegenerationEveryStep_ && LeftTimeForRegeneration() == sys::TimeSpan::Zero) {
        RenewSeed();
        RestartGenerator();
        // RenewSeed has cleared the count, and the draw about to be made is the first of the new
        // seed.
        savedData_->SetLastStep(1);
    }
    return *randomGenerator_;
}

}  // namespace Quillmoss
