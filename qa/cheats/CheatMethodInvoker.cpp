/*
 * Carries a cheat call from its texts to a running method. Invoke finds the class, then the method
 * within that class, has ArgumentsFor check and convert the texts, and only then calls through the
 * registry entry. Each step that fails logs a warning through Skip and returns false, so a method
 * gets its full set of typed arguments or does not start.
 */
#include "qa/cheats/CheatMethodInvoker.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "qa/cheats/CheatArgument.h"
#include "qa/cheats/CheatSystemUtility.h"

namespace VoveVuzuruzad::Cheats {
namespace {

void Skip(const CheatMethodInvokeInfo& info, std::string_view reason) {
    engine::Debug::LogWarning("Skipped the cheat call " + info.classGUID + " / " + info.methodGUID + ": " +
                              std::string(reason));
}

// The call's arguments as the method takes them, or none (logged) when they do not fit it.
std::optional<std::vector<CheatArgument>> ArgumentsFor(const CheatMethodEntry& method,
                                                       const CheatMethodInvokeInfo& info) {
    // The counts must agree before any index is used: the loop below reads both lists at the same
    // index, and CallCheat later reads one argument per parameter with no bounds check of its own.
    if (info.parameters.size() != method.parameterTypes.size()) {
        Skip(info, std::to_string(info.parameters.size()) + " arguments given to " +
                       std::string(method.name) + ", which takes " +
                       std::to_string(method.parameterTypes.size()));
        return std::nullopt;
    }
    std::vector<CheatArgument> arguments;
    arguments.reserve(info.parameters.size());
    for (std::size_t index = 0; index < info.parameters.size(); ++index) {
        const auto& parameter = info.parameters[index];
        const std::string_view expected = method.parameterTypes[index];
        // Names must match letter for letter, so "int" is refused where "System.Int32" is
        // expected. The match also settles which alternative the variant should hold, as std::get
        // in CallCheat throws on a different one.
        if (parameter.type != expected) {
            Skip(info, "argument " + std::to_string(index) + " is a \"" + parameter.type + "\", not a \"" +
                           std::string(expected) + "\"");
            return std::nullopt;
        }
        auto argument = ParseCheatArgument(parameter.type, parameter.value);
        if (!argument) {
            Skip(info, "argument " + std::to_string(index) + " \"" + parameter.value + "\" is no " +
                           std::string(expected));
            return std::nullopt;
        }
        arguments.push_back(std::move(*argument));
    }
    return arguments;
}

}  // namespace

bool CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& methodInvokeInfo) {
    const CheatClassEntry* cheatClass = CheatSystemUtility::GetClassByGuid(methodInvokeInfo.classGUID);
    if (cheatClass == nullptr) {
        Skip(methodInvokeInfo, "no cheat class has that GUID");
        return false;
    }
    const CheatMethodEntry* method =
        CheatSystemUtility::GetMethodInfoByGuid(*cheatClass, methodInvokeInfo.methodGUID);
    if (method == nullptr) {
        Skip(methodInvokeInfo, "no method of " + std::string(cheatClass->name) + " has that GUID");
        return false;
    }
    const auto arguments = ArgumentsFor(*method, methodInvokeInfo);
    if (!arguments) {
        return false;
    }
    // A standard exception from the method becomes a logged skip, so the caller can go on to its
    // next call. Whatever the method did before it threw stays done.
    try {
        method->call(*arguments);
    } catch (const std::exception& fault) {
        Skip(methodInvokeInfo, std::string(method->name) + " failed: " + fault.what());
        return false;
    }
    return true;
}

}  // namespace VoveVuzuruzad::Cheats
