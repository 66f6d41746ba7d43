/*
 * Looks a code up in the local list; an empty list matches nothing.
 */
#include "services/codes/PasswordsControllerBase.h"

#include <algorithm>

bool PasswordsControllerBase::IsCheat(std::string_view code) const {
    return std::ranges::find(cheats, code) != cheats.end();
}
