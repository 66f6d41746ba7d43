/*
 * Computes SaveManager's MD5 digest of a text as hexadecimal through the platform's hasher.
 */
#include "platform/sys/MD5.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::VoveVuzuruzad {

std::string SaveManager::Md5Sum(std::string_view strToEncrypt) {
    return sys::MD5::HashHex(strToEncrypt);
}

}  // namespace Quillmoss::VoveVuzuruzad
