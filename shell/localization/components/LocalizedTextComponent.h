#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "shell/localization/components/LocalizedTextBase.h"

namespace Lexmere {

// A localized text component bound to one text object of type T (the UI text or the world text). Each
// concrete component decides how the text, font and material reach the object.
template <class T>
class LocalizedTextComponent : public LocalizedTextBase {
public:
    engine::Ref<T> text;

    // An authoring aid: binds the text object on this component's own object.
    void Reset() { text = GetComponent<T>(); }

protected:
    virtual void SetText(T& textObject, const std::string& value, bool fallbackText) = 0;
    virtual void UpdateAlignment(T& textObject, LanguageDirection direction) {
        textObject.SetAlignment(AlignmentFor(textObject.Alignment(), direction));
    }

private:
    bool ShowText(const std::string& value, bool fallbackText) final {
        T* textObject = text.Get();
        if (textObject == nullptr) {
            return false;
        }
        SetText(*textObject, value, fallbackText);
        return true;
    }

    void AlignText(LanguageDirection direction) final {
        if (T* textObject = text.Get()) {
            UpdateAlignment(*textObject, direction);
        }
    }
};

}  // namespace Lexmere
