/*
 * Checks the two ways of resetting a transform, using a child that is moved, turned and scaled
 * under a parent that is itself moved and turned. The fixture sets this up anew for each test, so
 * that world and local values differ and the resets can be told apart. One reset is checked
 * against the world's origin and the other against the parent's.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/EngineHarness.h"
#include "util/text/TransformResets.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Positions pass through rotations in floating point, so they are compared by distance and not for
// exact equality.
constexpr float kTolerance = 1e-4f;

// A child placed, turned and scaled under a parent that is itself moved and turned.
class TransformResetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Transform& parentTransform = parent.GetTransform();
        parentTransform.SetPosition({10.0f, 0.0f, 0.0f});
        // Without a turned parent, a zero local rotation would also be a zero world rotation, and
        // neither test could show which of the two was reset.
        parentTransform.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        child.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        child.GetTransform().SetLocalRotation(Quaternion::Euler(30.0f, 0.0f, 0.0f));
        child.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    }

    // The order of these members matters: the harness must exist before any object is created, and
    // the parent before its child. The objects are held by reference, so the fixture does not own
    // them.
    EngineHarness harness;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.CreateChild("Child");
};

TEST_F(TransformResetsTest, GlobalResetPutsTheObjectAtTheWorldsOrigin) {
    Transform& transform = child.GetTransform();
    Tessel_Framework::ExtensionMethods::GlobalReset(transform);
    EXPECT_LT(Vector3::Distance(transform.Position(), Vector3::zero), kTolerance);
    EXPECT_TRUE(transform.Rotation() == Quaternion::identity);
    // Scale is checked locally in both tests, as both resets bring the local scale back to one.
    EXPECT_LT(Vector3::Distance(transform.LocalScale(), Vector3::one), kTolerance);
    // The parent's turn is undone locally.
    EXPECT_FALSE(transform.LocalRotation() == Quaternion::identity);
}

TEST_F(TransformResetsTest, LocalResetPutsTheObjectAtItsParentsOrigin) {
    Transform& transform = child.GetTransform();
    Tessel_Framework::ExtensionMethods::LocalReset(transform);
    EXPECT_LT(Vector3::Distance(transform.LocalPosition(), Vector3::zero), kTolerance);
    EXPECT_TRUE(transform.LocalRotation() == Quaternion::identity);
    EXPECT_LT(Vector3::Distance(transform.LocalScale(), Vector3::one), kTolerance);
    // With the local position at zero, the child stands where its parent stands, at 10 on the x
    // axis.
    EXPECT_LT(Vector3::Distance(transform.Position(), Vector3{10.0f, 0.0f, 0.0f}), kTolerance);
    EXPECT_TRUE(transform.Rotation() == parent.GetTransform().Rotation());
}

}  // namespace
