#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/save/Collection.h"
#include "state/save/TransparentStringHash.h"

namespace Quillmoss::VoveVuzuruzad {

// The catalogue's collections in authored order, indexed by name.
class CollectionController {
public:
    std::vector<Collection> Collections;

    // The collection's position in Collections, or -1.
    [[nodiscard]] int GetCollectionListID(std::string_view name) const;
    [[nodiscard]] Collection* GetCollection(std::string_view name);
    [[nodiscard]] const Collection* GetCollection(std::string_view name) const;
    [[nodiscard]] bool CollectionExist(std::string_view name) const;
    // Indexes the collection's name at that position; false (reported) when the name is already indexed.
    bool ReindexColection(const Collection& collection, int index);
    void ClearIndex() { collectionsNames_.clear(); }

private:
    std::unordered_map<std::string, int, TransparentStringHash, std::equal_to<>> collectionsNames_;
};

}  // namespace Quillmoss::VoveVuzuruzad
