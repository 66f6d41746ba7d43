/*
 * Passes named-date calls on to one store that belongs to the current run and lists its names
 * under this class's index prefix. The two text conversions use the store's static functions, so
 * they touch no run state.
 */
#include "util/dates/DateEvents.h"

#include <string>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "util/dates/NamedDateStore.h"

namespace {

using Dates = Tessel_Framework::NamedDatesOfRun<DateEvents::IndexPrefix>;

Tessel_Framework::NamedDateStore& Store() {
    return engine::PerRun<Dates>();
}

}  // namespace

sys::DateTime DateEvents::GetDate(std::string_view Key) {
    return Store().GetDate(Key);
}

void DateEvents::UpdateDatePair(const std::string& Key, sys::DateTime dateString) {
    Store().UpdateDate(Key, dateString);
}

void DateEvents::AddDatePair(const std::string& Key, std::string_view dateString) {
    // TryStringToDate rather than StringToDate: the latter turns a bad text into the smallest
    // date, which would then be added as if it were real.
    if (const auto date = Tessel_Framework::NamedDateStore::TryStringToDate(dateString)) {
        Store().AddDate(Key, *date);
    } else {
        engine::Debug::LogError("DateEvents: \"" + std::string(dateString) + "\" given for \"" + Key +
                                "\" is no date; nothing is added.");
    }
}

std::string DateEvents::DateToString(sys::DateTime iDate) {
    return Tessel_Framework::NamedDateStore::DateToString(iDate);
}

sys::DateTime DateEvents::StringToDate(std::string_view iDate) {
    return Tessel_Framework::NamedDateStore::StringToDate(iDate);
}

void DateEvents::LoadDateData() {
    Store().Load();
}

void DateEvents::SaveDates() {
    Store().Save();
}

bool DateEvents::DataLoaded() {
    // Null, as with no engine running, counts as not loaded, where going through Store() would
    // throw.
    const Dates* dates = engine::FindPerRun<Dates>();
    return dates != nullptr && dates->IsLoaded();
}
