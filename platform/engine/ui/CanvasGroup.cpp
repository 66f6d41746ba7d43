/*
 * Combines the canvas groups at and above an object into one answer. The static queries share a
 * walk towards the root that hands them one enabled group at a time. Alpha multiplies along the
 * way, while the two switches stop at the first group that refuses.
 */
#include "platform/engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// Visits the enabled groups from the object up, stopping after one that ignores its parents' groups,
// until `visit` returns false.
template <class Visit>
void ForEachGroupUp(const GameObject& object, Visit visit) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over whole, so its ignore flag does not end the walk.
            if (!group->Enabled()) {
                continue;
            }
            // Visiting first lets a group that ignores its parents still count itself.
            if (!visit(*group) || group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) noexcept {
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { return allows = group.Interactable(); });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allows = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { return allows = group.BlocksRaycasts(); });
    return allows;
}

}  // namespace engine
