/*
 * Keeps one catalogue and its date in per-run state, backed by two entries in the preference
 * store. A good reply is parsed, stored, dated and then announced to the success subscribers; a
 * bad one goes to the failure subscribers instead. Reads work the other way: games() checks the
 * date first, and parses the stored text only if this run has no catalogue in memory yet. The
 * pointers handed out refer to the run's own list, so receivers should copy the games they keep.
 */
#include "services/crosspromo/CrossPromotionState.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/sys/Culture.h"

namespace Quillmoss::CrossPromotion {
namespace {

struct CatalogueRun {
    std::optional<sys::DateTime> lastUpdated;
    std::optional<std::vector<ZeniGame>> games;
    engine::Event<const std::vector<ZeniGame>*> success;
    engine::Event<const std::string&> failed;
};

CatalogueRun& Run() {
    return engine::PerRun<CatalogueRun>();
}

// The catalogue of a reply, or none when the text is not a JSON object with a "games" list.
std::optional<std::vector<ZeniGame>> ReadCatalogue(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test. That test must check that "games" exists before indexing it,
    // because indexing a const object by a missing key is undefined.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("games") || !json["games"].is_array()) {
        return std::nullopt;
    }
    return engine::JsonUtility::FromJson<ZeniGames>(text).games;
}

std::string DateText(const sys::DateTime& date) {
    return date.ToString(CrossPromotionState::DATE_FORMAT, sys::Culture::Invariant());
}

}  // namespace

std::optional<sys::DateTime> CrossPromotionState::lastUpdated() {
    CatalogueRun& run = Run();
    // An unreadable text leaves the run's date empty, so the next call reads the store and logs
    // the error again.
    if (!run.lastUpdated && engine::PlayerPrefs::HasKey(LAST_UPDATED_KEY)) {
        const std::string text = engine::PlayerPrefs::GetString(LAST_UPDATED_KEY);
        run.lastUpdated = sys::DateTime::TryParseExact(text, DATE_FORMAT, sys::Culture::Invariant());
        if (!run.lastUpdated) {
            engine::Debug::LogError(
                fmt::format("Cross promotion: the stored date \"{}\" is unreadable", text));
        }
    }
    return run.lastUpdated;
}

// Passing none clears only the date in memory; the stored one stays and is read back by the next
// lastUpdated().
void CrossPromotionState::setLastUpdated(std::optional<sys::DateTime> value) {
    Run().lastUpdated = value;
    if (value) {
        const std::string text = DateText(*value);
        engine::PlayerPrefs::SetString(LAST_UPDATED_KEY, text);
        engine::Debug::Log(fmt::format("{0} {1}", "Last updated:", text));
    }
}

const std::vector<ZeniGame>* CrossPromotionState::games() {
    const auto updated = lastUpdated();
    engine::Debug::Log(fmt::format("Last updated: {0}", updated ? updated->ToString() : std::string{}));
    if (!updated) {
        return nullptr;
    }
    // The age is in fractional days: a catalogue dated 10:00 yesterday is about 0.96 old at 09:00
    // today and is kept, but about 1.04 old at 11:00 and is refused.
    const double age = (sys::DateTime::Now() - *updated).TotalDays();
    // A date ahead of now (the device clock moved back) cannot vouch for the catalogue either.
    if (age > 1.0 || age < 0.0) {
        return nullptr;
    }
    CatalogueRun& run = Run();
    if (!run.games && engine::PlayerPrefs::HasKey(JSON_STRING_KEY)) {
        run.games = ReadCatalogue(engine::PlayerPrefs::GetString(JSON_STRING_KEY));
        if (!run.games) {
            engine::Debug::LogError("Cross promotion: the stored catalogue is unreadable");
        }
    }
    return run.games ? &*run.games : nullptr;
}

void CrossPromotionState::setGames(std::optional<std::vector<ZeniGame>> value) {
    Run().games = std::move(value);
}

void CrossPromotionState::SuccesfullCall(const std::string& response) {
    engine::Debug::Log(fmt::format("WWW Succes: {0}", response));
    // The reply is parsed before anything is written, so a bad one leaves the earlier catalogue
    // and its date in place.
    auto catalogue = ReadCatalogue(response);
    if (!catalogue) {
        FailedCall("The catalogue reply holds no games");
        return;
    }
    engine::PlayerPrefs::SetString(JSON_STRING_KEY, response);
    // The date and the run's list are both set before the event fires, so a handler that calls
    // games() gets this same catalogue.
    setLastUpdated(sys::DateTime::Now());
    CatalogueRun& run = Run();
    run.games = std::move(catalogue);
    run.success.Invoke(&*run.games);
}

void CrossPromotionState::FailedCall(const std::string& error) {
    engine::Debug::Log(fmt::format("WWW Error: {0}", error));
    Run().failed.Invoke(error);
}

// The age is checked again at this moment, so subscribers must accept null.
void CrossPromotionState::OnCacheFound() {
    Run().success.Invoke(games());
}

void CrossPromotionState::SubscribeSuccess(CrossPromotionSuccessEvent handler) {
    Run().success.Subscribe(std::move(handler));
}
void CrossPromotionState::UnsubscribeSuccess(const CrossPromotionSuccessEvent& handler) {
    Run().success.Unsubscribe(handler);
}
void CrossPromotionState::SubscribeFailed(CrossPromotionFailedEvent handler) {
    Run().failed.Subscribe(std::move(handler));
}
void CrossPromotionState::UnsubscribeFailed(const CrossPromotionFailedEvent& handler) {
    Run().failed.Unsubscribe(handler);
}

}  // namespace Quillmoss::CrossPromotion
