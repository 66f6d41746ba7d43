#include "util/dates/DatesManager.h"

#include "util/dates/NamedDateStore.h"

namespace Tessel_Framework {
namespace {

NamedDateStore& Store() {
    static NamedDateStore store{std::string(DatesManager::IndexPrefix)};
    return store;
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
    return Store().IsLoaded();
}

}  // namespace Tessel_Framework
