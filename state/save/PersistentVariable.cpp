/*
 * Turns a handle's token into its GUID once, when the handle is constructed, so later reads and
 * writes parse nothing.
 */
#include "state/save/PersistentVariable.h"

#include "platform/engine/log/Debug.h"

namespace Quillmoss::VoveVuzuruzad::detail {

sys::Guid ParseVariableToken(std::string_view token, std::string_view collection, std::string_view name) {
    if (const auto id = sys::Guid::TryParse(token)) {
        return *id;
    }
    // Collection and name appear here because a malformed token cannot identify the handle by
    // itself.
    engine::Debug::LogError("SaveManager: the handle of " + std::string(collection) + ":" +
                            std::string(name) + " has the token \"" + std::string(token) +
                            "\", which is not a GUID; it reads its own default and stores nothing");
    return sys::Guid::Empty;
}

}  // namespace Quillmoss::VoveVuzuruzad::detail
