#pragma once

#include <string>

#include "platform/storyweave/Command.h"

// A script command that calls a method without parameters of the first scene object of a step type,
// after a delay of game time; only the types and methods the steps registered can be reached
// (TutorialBlockFunctions). The script goes on at once.
class CallTutorialBlockFunction : public storyweave::Command {
public:
    float delay = 0.0f;
    std::string blockType;
    std::string blockFunction;

    // "Type: Function"; the base's while no type is set.
    [[nodiscard]] std::string GetSummary() const override;

protected:
    void OnEnter() override;

private:
    void CallFunction() const;
};
