/*
 * Supplies the two shared cultures, each built on first use and constant afterwards.
 */
#include "platform/sys/Culture.h"

namespace sys {
namespace {

Culture MakeProcessCulture() {
    // Works on a copy, so the patterns set below leave the invariant culture as it is.
    Culture culture = Culture::Invariant();
    culture.dateTimeFormat.shortDatePattern = "yyyy-MM-dd";
    culture.dateTimeFormat.longTimePattern = "HH:mm:ss.fffffff";
    culture.dateTimeFormat.fullDateTimePattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
    return culture;
}

}  // namespace

const Culture& Culture::Current() {
    static const Culture process = MakeProcessCulture();
    return process;
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

}  // namespace sys
