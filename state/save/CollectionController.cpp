/*
 * Finds collections by name through a map of positions into the public Collections vector. The map
 * is not updated when that vector changes, so whoever fills or reorders it must clear the index
 * and index each collection again.
 */
#include "state/save/CollectionController.h"

#include <utility>

#include "platform/engine/log/Debug.h"

namespace Quillmoss::VoveVuzuruzad {

int CollectionController::GetCollectionListID(std::string_view name) const {
    const auto found = collectionsNames_.find(name);
    return found != collectionsNames_.end() ? found->second : -1;
}

Collection* CollectionController::GetCollection(std::string_view name) {
    // Casting const away is sound because this overload runs on a non-const controller. The
    // pointer refers into Collections and ends when the vector reallocates.
    return const_cast<Collection*>(std::as_const(*this).GetCollection(name));
}

const Collection* CollectionController::GetCollection(std::string_view name) const {
    const int index = GetCollectionListID(name);
    return index < 0 ? nullptr : &Collections[static_cast<std::size_t>(index)];
}

bool CollectionController::CollectionExist(std::string_view name) const {
    return collectionsNames_.contains(name);
}

bool CollectionController::ReindexColection(const Collection& collection, int index) {
    // The first position wins: indexing a name at 0 and again at 2 leaves it at 0.
    if (!collectionsNames_.emplace(collection.NameCollection(), index).second) {
        engine::Debug::LogError("SaveManager: the collection " + collection.NameCollection() +
                                " is declared twice; the first one is used");
        return false;
    }
    return true;
}

}  // namespace Quillmoss::VoveVuzuruzad
