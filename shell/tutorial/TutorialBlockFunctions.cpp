/*
 * Holds a table for each run from type names to a finder and named invokers, and calls through it.
 * Register fills it by way of AddType and AddMethod; Call finds the type, then a live object, then
 * the method.
 */
#include "shell/tutorial/TutorialBlockFunctions.h"

#include <map>

#include "platform/engine/app/PerRun.h"

namespace Quillmoss {
namespace {

// The transparent comparison lets Call search by string_view without building a string.
struct RegisteredType {
    std::function<engine::Component*()> find;
    std::map<std::string, std::function<void(engine::Component&)>, std::less<>> methods;
};

struct FunctionTable {
    std::map<std::string, RegisteredType, std::less<>> types;
};

}  // namespace

void TutorialBlockFunctions::AddType(std::string_view typeName, Finder finder) {
    // Registering a type again replaces its finder but keeps the methods it already has.
    engine::PerRun<FunctionTable>().types[std::string(typeName)].find = std::move(finder);
}

void TutorialBlockFunctions::AddMethod(std::string_view typeName, std::string_view methodName,
                                       Invoker invoker) {
    // This creates the type's entry if needed, but without a finder, and calling an empty one
    // throws; Register therefore adds the type first.
    engine::PerRun<FunctionTable>().types[std::string(typeName)].methods[std::string(methodName)] =
        std::move(invoker);
}

TutorialBlockFunctions::CallResult TutorialBlockFunctions::Call(std::string_view typeName,
                                                                std::string_view methodName) {
    const FunctionTable* table = engine::FindPerRun<FunctionTable>();
    if (table == nullptr) {
        return CallResult::NoObject;
    }
    const auto type = table->types.find(typeName);
    if (type == table->types.end()) {
        return CallResult::NoObject;
    }
    engine::Component* object = type->second.find();
    // The object is checked before the method, so when both are missing the answer is NoObject.
    if (object == nullptr) {
        return CallResult::NoObject;
    }
    const auto method = type->second.methods.find(methodName);
    if (method == type->second.methods.end()) {
        return CallResult::NoMethod;
    }
    // A copy: the method may register more, which could move the table's entries.
    const auto invoke = method->second;
    invoke(*object);
    return CallResult::Called;
}

}  // namespace Quillmoss
