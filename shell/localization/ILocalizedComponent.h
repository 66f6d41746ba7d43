#pragma once

namespace Lexmere {

// What the localization layer calls on a text component when the language changes. A component that is
// also an engine object is watched: once destroyed it is never called again.
class ILocalizedComponent {
public:
    virtual ~ILocalizedComponent() = default;
    virtual void OnLocalize() = 0;

protected:
    ILocalizedComponent() = default;
    ILocalizedComponent(const ILocalizedComponent&) = default;
    ILocalizedComponent& operator=(const ILocalizedComponent&) = default;
};

}  // namespace Lexmere
