/*
 * Checks the object tree, its components and their lifetimes: child order, activity, lookup by
 * type, cloning and deferred destruction. Each test builds a small tree in the fixture's engine,
 * changes it and compares pointers, names or recorded calls. Tests hold raw pointers without
 * owning the objects and never delete them; where an object is to go, it is destroyed through the
 * engine's functions, and weak handles or counters show when that took effect.
 */
#include "engine_fixture.hpp"

namespace bluegray::testing {
namespace {

class SceneObjectTest : public EngineTest {};

struct Health : Component {
    // The clone test sets 3, so a copy that was merely constructed anew, with 10, would be told
    // apart.
    int points = 10;
};
struct Armour : Component {};
// The unique_ptr member makes this component impossible to copy, which the refused clone relies
// on.
struct Unique : Component {
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", root);
    SceneObject* c = SceneObject::Create("c", root);
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{a, b, c}));
    c->SetAsFirstSibling();
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{c, a, b}));
    a->SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{c, b, a}));
    EXPECT_EQ(b->SiblingIndex(), 1u);
    // Reparenting takes b out of the root's list and closes the gap: c, b, a becomes c, a.
    b->SetParent(c);
    EXPECT_EQ(root->Children(), (std::vector<SceneObject*>{c, a}));
    // Find takes a path relative to the object it is called on, whereas Path() starts with the
    // root's own name.
    EXPECT_EQ(root->Find("c/b"), b);
    EXPECT_EQ(root->Find("c/x"), nullptr);
    EXPECT_EQ(b->Path(), "root/c/b");
}

// Either move would make a cycle. Both are ignored without an exception and the tree stays as it
// was.
TEST_F(SceneObjectTest, AnObjectCannotBeMovedUnderItself) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    root->SetParent(child);
    root->SetParent(root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child->Parent(), root);
}

// An object's own flag never changes with its ancestors'. With the root on again the leaf is still
// held inactive by `mid`; moving it directly under the root makes it active without touching its
// own flag.
TEST_F(SceneObjectTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    root->SetActive(false);
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    leaf->SetParent(root);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST_F(SceneObjectTest, WeakHandlesReadAsNoneOnceDestroyed) {
    SceneObject* object = SceneObject::Create("a");
    Weak<SceneObject> weakObject = object;
    Weak<Health> weakHealth = object->AddComponent<Health>();
    // Destruction waits for the frame to finish, and the component's handle empties together with
    // the object's.
    Destroy(object);
    EXPECT_TRUE(weakObject);  // deferred: still there for the rest of the frame
    EXPECT_TRUE(weakHealth);
    engine_.Step(0.1);
    EXPECT_FALSE(weakObject);
    EXPECT_EQ(weakHealth.Get(), nullptr);
    EXPECT_TRUE(Weak<SceneObject>() == nullptr);
}

// Of several matches, the one added first is returned. GetComponent looks at the object alone; the
// searches through children pass over the inactive `off` unless given true. Asking a component
// searches the object it sits on.
TEST_F(SceneObjectTest, ComponentsAreFoundByType) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    SceneObject* off = SceneObject::Create("off", root);
    off->SetActive(false);
    Health* own = root->AddComponent<Health>();
    Health* second = root->AddComponent<Health>();
    Armour* childArmour = child->AddComponent<Armour>();
    Armour* hiddenArmour = off->AddComponent<Armour>();
    EXPECT_EQ(root->GetComponent<Health>(), own);
    EXPECT_EQ(root->GetComponents<Health>(), (std::vector<Health*>{own, second}));
    EXPECT_EQ(root->GetComponent<Armour>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Armour>(), childArmour);
    EXPECT_EQ(root->GetComponentsInChildren<Armour>(), (std::vector<Armour*>{childArmour}));
    EXPECT_EQ(root->GetComponentsInChildren<Armour>(true), (std::vector<Armour*>{childArmour, hiddenArmour}));
    EXPECT_EQ(child->GetComponentInParent<Health>(), own);
    EXPECT_EQ(childArmour->GetComponent<Armour>(), childArmour);
}

TEST_F(SceneObjectTest, ACloneCopiesTheTreeAndItsFieldsAndIsNamedAsAClone) {
    SceneObject* original = SceneObject::Create("Unit");
    original->SetTag("Enemy");
    original->SetLayer(5);
    original->AddComponent<Health>()->points = 3;
    SceneObject* hidden = SceneObject::Create("Hidden", original);
    hidden->SetActive(false);
    AddProbe(hidden, "hidden");
    // Empties the record so that later calls can only come from the copy.
    Take();

    SceneObject* copy = Instantiate(*original);
    EXPECT_EQ(copy->Name(), "Unit(Clone)");
    EXPECT_EQ(copy->Tag(), "Enemy");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetComponent<Health>()->points, 3);
    EXPECT_NE(copy->GetComponent<Health>(), original->GetComponent<Health>());
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copy->GetChild(0)->Name(), "Hidden");  // only the copy's root is renamed
    EXPECT_FALSE(copy->GetChild(0)->ActiveSelf());
    EXPECT_EQ(Take(), Calls{});  // the inactive child's copy is not awake yet
    // The first activation wakes the copy and then enables it. Its label "hidden" was copied from
    // the original probe.
    copy->GetChild(0)->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"hidden:Awake", "hidden:OnEnable"}));
}

TEST_F(SceneObjectTest, AnObjectWithAComponentThatCannotBeCopiedIsNotClonedAtAll) {
    SceneObject* original = SceneObject::Create("a");
    // The component sits on the child, so the copy fails below the root. The unchanged root count
    // shows that no half-built clone is left in the scene.
    SceneObject::Create("b", original)->AddComponent<Unique>();
    const std::size_t roots = engine_.Scenes().ActiveScene()->RootCount();
    EXPECT_THROW(Instantiate(*original), std::logic_error);
    EXPECT_EQ(engine_.Scenes().ActiveScene()->RootCount(), roots);
}

TEST_F(SceneObjectTest, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
    SceneObject* off = SceneObject::Create("off");
    off->SetActive(false);
    Health* hidden = off->AddComponent<Health>();
    EXPECT_EQ(FindObjectOfType<Health>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Health>(true), hidden);
    Health* shown = SceneObject::Create("on")->AddComponent<Health>();
    EXPECT_EQ(FindObjectOfType<Health>(), shown);
    // With inactive objects included, `hidden` comes first, as its object was created first.
    EXPECT_EQ(FindObjectsOfType<Health>(true), (std::vector<Health*>{hidden, shown}));
}

TEST_F(SceneObjectTest, SubscriptionsHandedToAnObjectAreDisposedWithIt) {
    int disposed = 0;
    SceneObject* object = SceneObject::Create("a");
    // A subscription built from a function runs it when disposed. AddTo takes over from the
    // temporary: the count is still 0 a frame later, and destroying the object also disposes what
    // was handed to its component.
    Subscription([&] { ++disposed; }).AddTo(*object);
    Subscription([&] { ++disposed; }).AddTo(*object->AddComponent<Health>());
    engine_.Step(0.1);
    EXPECT_EQ(disposed, 0);
    DestroyImmediate(object);
    EXPECT_EQ(disposed, 2);
}

}  // namespace
}  // namespace bluegray::testing
