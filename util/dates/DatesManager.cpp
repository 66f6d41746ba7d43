/*
 * Gives these dates the same kind of per-run store as DateEvents has, but under another index
 * prefix, so neither class's Save rewrites or trims the other's index.
 */
#include "util/dates/DatesManager.h"

#include "platform/engine/app/PerRun.h"
#include "util/dates/NamedDateStore.h"

namespace Tessel_Framework {
namespace {

using Dates = NamedDatesOfRun<DatesManager::IndexPrefix>;

NamedDateStore& Store() {
    return engine::PerRun<Dates>();
}

}  // namespace

sys::DateTime DatesManager::GetDate(std::string_view key) {
    return Store().GetDate(key);
}

void DatesManager::UpdateDate(const std::string& key, sys::DateTime date) {
    Store().UpdateDate(key, date);
}

void DatesManager::LoadData() {
    Store().Load();
}

void DatesManager::SaveData() {
    Store().Save();
}

bool DatesManager::DataLoaded() {
    // Asks for the entry without Store(), so with no engine running the answer is false.
    const Dates* dates = engine::FindPerRun<Dates>();
    return dates != nullptr && dates->IsLoaded();
}

}  // namespace Tessel_Framework
