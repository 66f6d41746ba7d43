#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How the design tools draw an authored field that picks a persistent variable: a searchable list, a
// drop-down, one or several picks, filtered by collection or kind. The game itself never reads it.
struct VariableBaseProperty {
    bool multiple = false;
    bool autoacomplete = false;
    bool dropdown = false;
    // The sibling field whose value filters the choice.
    std::string variableProperty;
    bool filterCollection = false;
    bool filterType = false;
    std::vector<std::string> collections;
    // Kind numbers of the variables offered.
    std::vector<std::int32_t> types;

    VariableBaseProperty(std::string variableProperty_, bool filterCollection_, bool filterType_,
                         bool autoacomplete_ = false, bool dropdown_ = false, bool multiple_ = false)
        : multiple(multiple_),
          autoacomplete(autoacomplete_),
          dropdown(dropdown_),
          variableProperty(std::move(variableProperty_)),
          filterCollection(filterCollection_),
          filterType(filterType_) {}

    VariableBaseProperty(std::vector<std::string> collections_, std::vector<std::int32_t> types_,
                         bool autoacomplete_ = false, bool dropdown_ = false, bool multiple_ = false)
        : multiple(multiple_),
          autoacomplete(autoacomplete_),
          dropdown(dropdown_),
          collections(std::move(collections_)),
          types(std::move(types_)) {}

    explicit VariableBaseProperty(bool autoacomplete_ = false, bool dropdown_ = false, bool multiple_ = false)
        : multiple(multiple_), autoacomplete(autoacomplete_), dropdown(dropdown_) {}
};
