/*
 * Runs layout as two separate walks of a tree of game objects: Fit settles sizes from the leaves
 * up, and Arrange then places from the top down using those sizes. RebuildAll finds where to start
 * by collecting the objects with an enabled group or fitter and dropping those that have another
 * such object above them.
 */
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include <unordered_set>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

// A missing component and a disabled one both give null, so callers need one check.
template <class T>
T* LiveOn(const GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr && found->IsActiveAndEnabled() ? found : nullptr;
}

void Fit(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // Children come first, so a fitter on the parent runs when the sizes below it are settled.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Fit(object.Child(i));
    }
    if (auto* fitter = LiveOn<ContentSizeFitter>(object)) {
        fitter->Apply();
    }
}

void Arrange(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The group runs before the descent, so a nested group starts from the place its parent gave
    // it.
    if (auto* group = LiveOn<LayoutGroup>(object)) {
        group->Arrange();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Arrange(object.Child(i));
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Fit(root.GetGameObject());
    Arrange(root.GetGameObject());
}

void LayoutRebuilder::RebuildAll() {
    // As a set, it holds an object with both a group and a fitter once, so it is laid out once.
    std::unordered_set<const GameObject*> controlled;
    for (const LayoutGroup* group : LayoutGroup::Enabled()) {
        controlled.insert(&group->GetGameObject());
    }
    for (const ContentSizeFitter* fitter : ContentSizeFitter::Enabled()) {
        controlled.insert(&fitter->GetGameObject());
    }
    std::vector<RectTransform*> roots;
    for (const GameObject* object : controlled) {
        bool nested = false;
        // The walk goes past the direct parent: with A above B above C, and only A and C
        // controlled, C is still nested and left to A's passes.
        for (const GameObject* above = object->Parent(); above != nullptr && !nested;
             above = above->Parent()) {
            nested = controlled.contains(above);
        }
        if (auto* rect = object->GetComponent<RectTransform>(); rect != nullptr && !nested) {
            roots.push_back(rect);
        }
    }
    for (RectTransform* root : roots) {
        ForceRebuildLayoutImmediate(*root);
    }
}

}  // namespace engine
