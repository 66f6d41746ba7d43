/*
 * A fixture builds one small tree with an inactive branch, and the tests look at it from several
 * sides: component lookups up and down the tree, finding objects by type, name or path, changing
 * parents and sibling order, and composing transforms. The inactive wagon matters throughout,
 * since it also makes the axle below it inactive, and most lookups skip both unless asked to
 * include them. Each test gets a fresh tree and engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/log/Debug.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineHarness.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Part : public Behaviour {};
class Wheel : public Part {};

// A small tree: Train (Part) > Wagon (inactive, Wheel) > Axle (Wheel); Train > Cabin (Wheel).
class Hierarchy : public ::testing::Test {
protected:
    Hierarchy()
        : train(GameObject::Create("Train")),
          wagon(train.CreateChild("Wagon")),
          axle(wagon.CreateChild("Axle")),
          cabin(train.CreateChild("Cabin")) {
        trainPart = &train.AddComponent<Part>();
        wagonWheel = &wagon.AddComponent<Wheel>();
        axleWheel = &axle.AddComponent<Wheel>();
        cabinWheel = &cabin.AddComponent<Wheel>();
        // Deactivated last, so the wheels on the wagon and axle were added while their objects
        // were still active.
        wagon.SetActive(false);
    }

    Journal journal;
    // Members are initialised in declaration order, so an engine is running before the references
    // below create their objects. The journal comes earlier still and outlives the engine that
    // writes to it.
    EngineHarness harness;
    GameObject& train;
    GameObject& wagon;
    GameObject& axle;
    GameObject& cabin;
    Part* trainPart = nullptr;
    Wheel* wagonWheel = nullptr;
    Wheel* axleWheel = nullptr;
    Wheel* cabinWheel = nullptr;
};

}  // namespace

TEST_F(Hierarchy, ComponentLookupsFindDerivedTypesAndSkipInactiveObjectsUnlessAsked) {
    EXPECT_EQ(train.GetComponent<Part>(), trainPart);
    EXPECT_EQ(train.GetComponent<Wheel>(), nullptr);
    // Without the flag the search passes over the wagon's branch and reaches the cabin. With it,
    // the wagon's wheel comes first, because the walk is depth first in child order.
    EXPECT_EQ(train.GetComponentInChildren<Wheel>(), cabinWheel);
    EXPECT_EQ(train.GetComponentInChildren<Wheel>(true), wagonWheel);
    EXPECT_THAT(train.GetComponentsInChildren<Part>(true),
                ElementsAre(trainPart, wagonWheel, axleWheel, cabinWheel));
    EXPECT_THAT(train.GetComponentsInChildren<Part>(), ElementsAre(trainPart, cabinWheel));
    // The search upwards starts at the component's own object, so the cabin's wheel finds itself,
    // as a Wheel is also a Part.
    EXPECT_EQ(cabinWheel->GetComponentInParent<Part>(), cabinWheel);
    // The axle is active in itself but not in the hierarchy, and that is what the lookup goes by.
    EXPECT_EQ(axle.GetComponentInParent<Wheel>(), nullptr);
    EXPECT_EQ(axle.GetComponentInParent<Wheel>(true), axleWheel);
    EXPECT_EQ(axle.GetTransform().GetComponentInParent<Part>(true), axleWheel);
}

TEST_F(Hierarchy, FindingByTypeNameAndPath) {
    EXPECT_EQ(FindObjectOfType<Wheel>(), cabinWheel);
    EXPECT_EQ(FindObjectOfType<Wheel>(true), wagonWheel);
    EXPECT_EQ(FindObjectsOfType<Wheel>().size(), 1u);
    EXPECT_EQ(GameObject::Find("Cabin"), &cabin);
    EXPECT_EQ(GameObject::Find("Train/Cabin"), &cabin);
    // A leading slash ties the path to a root object, and Cabin is a child of Train.
    EXPECT_EQ(GameObject::Find("/Cabin"), nullptr);
    EXPECT_EQ(GameObject::Find("Axle"), nullptr);
    // A search from a transform does reach inactive children, unlike GameObject::Find above.
    EXPECT_EQ(train.GetTransform().Find("Wagon/Axle"), &axle.GetTransform());
}

TEST_F(Hierarchy, ReparentingMovesOwnershipAndFollowsActivity) {
    axle.AddComponent<Recorder>(journal, "Axle");
    // The axle is inactive through its parent, so the new component has not been awoken yet.
    // Moving it under the active cabin does that.
    EXPECT_TRUE(journal.lines.empty());

    axle.GetTransform().SetParent(&cabin.GetTransform());

    EXPECT_THAT(journal.Take(), ElementsAre("Axle.Awake", "Axle.OnEnable"));
    EXPECT_EQ(wagon.ChildCount(), 0u);
    EXPECT_EQ(axle.Parent(), &cabin);
    axle.GetTransform().SetParent(nullptr);
    EXPECT_EQ(axle.GetScene(), train.GetScene());
    // Without a parent the axle becomes a root of the same scene, next to Train.
    EXPECT_EQ(axle.GetScene().RootCount(), 2u);
}

TEST_F(Hierarchy, AParentThatWouldMakeACycleIsRefused) {
    LogCapture log;
    // The axle is Train's own grandchild, so the change is logged as an error and Train stays a
    // root.
    train.GetTransform().SetParent(&axle.GetTransform());
    EXPECT_EQ(train.Parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "cycle"));
}

TEST_F(Hierarchy, TransformsComposeUpTheParentChain) {
    Transform& parent = train.GetTransform();
    Transform& child = cabin.GetTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    parent.SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});

    // The child's local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and
    // moved by 10 to (10, 2, 0).
    EXPECT_EQ(child.Position(), Vector3(10.0f, 2.0f, 0.0f));
    EXPECT_EQ(parent.InverseTransformPoint(child.Position()), Vector3(1.0f, 0.0f, 0.0f));

    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), Vector3(10.0f, 2.0f, 0.0f));
    EXPECT_EQ(child.LossyScale(), Vector3(2.0f, 2.0f, 2.0f));
    // By default a change of parent keeps the world placement. Passing false keeps the local
    // values instead, so (10, 2, 0) is now read relative to the parent.
    child.SetParent(&parent, false);
    EXPECT_EQ(child.LocalPosition(), Vector3(10.0f, 2.0f, 0.0f));
}

TEST_F(Hierarchy, SiblingOrderCanBeChanged) {
    Transform& trainTransform = train.GetTransform();
    cabin.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&trainTransform.GetChild(0), &cabin.GetTransform());
    EXPECT_EQ(wagon.GetTransform().GetSiblingIndex(), 1u);
    cabin.GetTransform().SetAsLastSibling();
    EXPECT_EQ(&trainTransform.GetChild(1), &cabin.GetTransform());
}

namespace {

TEST_F(Hierarchy, AComponentIsNamedByItsGameObject) {
    EXPECT_EQ(trainPart->Name(), "Train");
    trainPart->SetName("Locomotive");
    EXPECT_EQ(train.Name(), "Locomotive");
    EXPECT_EQ(train.GetTransform().Name(), "Locomotive");
}

}  // namespace
