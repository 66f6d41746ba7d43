#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/save/SaveController.h"
#include "state/save/catalogue/VariableCatalogue.h"

namespace Quillmoss::VoveVuzuruzad::CatalogueLoader {

struct Result {
    std::unique_ptr<SaveController> controller;
    // One line per fault, each naming the collection and the variable; a faulty variable is left out.
    std::vector<std::string> faults;
};

// Checks the authored catalogue and builds the controller of what is sound: GUIDs that parse, are not all
// zero and are unique; collection names that are unique and not empty; variable names unique within their
// collection; known kinds and owners; defaults that read as their kind. Each fault is logged as an error.
[[nodiscard]] Result Build(const VariableCatalogue& catalogue);

// Loads the catalogue resource and builds it; none (logged) when the resource is missing or unreadable.
[[nodiscard]] Result Load(std::string_view resourcePath);

}  // namespace Quillmoss::VoveVuzuruzad::CatalogueLoader
