/*
 * Checks the old save layout's paired lists after reading and logs mismatches, leaving the data
 * unchanged.
 */
#include "state/operations/OldSave.h"

#include <cstddef>

#include "platform/engine/log/Debug.h"
#include "platform/sys/NumberFormat.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

// Three names with two entries are reported, as are two names with three entries; equal counts log
// nothing.
void ReportUnpairedLists(std::string_view what, std::size_t names, std::size_t entries) {
    if (names != entries) {
        engine::Debug::LogError("The old save layout lists " + sys::ToString(names) + " " +
                                std::string(what) + " names but " + sys::ToString(entries) +
                                " entries; the ones without a partner are skipped");
    }
}

}  // namespace

void OldSaveCollection::OnAfterDeserialize() const {
    ReportUnpairedLists("variable", m_keys.size(), m_values.size());
}

// Compares only the outer lists; each collection's own lists are compared by OldSaveCollection.
void Database::OnAfterDeserialize() const {
    ReportUnpairedLists("collection", m_keys.size(), m_values.size());
}

std::string OldSave::ToString() const {
    return Name() + " (OldSave)";
}

}  // namespace Quillmoss::VoveVuzuruzad
