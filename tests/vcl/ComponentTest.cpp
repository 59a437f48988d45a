/*
 * Checks how components own, name and free one another, and how classes and properties are found
 * by name. A probe class appends its name to a shared list when it is destroyed, and the ownership
 * tests compare that list with the expected order. A second class raises just before its
 * destruction, to show that an error does not stop the rest of a tree from being freed. The last
 * tests look up the probe's class in the registry and reach its properties through the table it
 * publishes.
 */
#include "Classes.h"
#include "Published.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

// Kept outside the probes because it is read after they are gone. It is shared by the whole
// program, so a test that reads it clears it first.
std::vector<std::string> destroyed;

// A component that notes its destruction and has one event, to see which events still run.
class TProbe : public TComponent {
    VCL_DECLARE_CLASS(TProbe, TComponent)
public:
    using TComponent::TComponent;
    // The name is still readable here because the TComponent part is destroyed after this body.
    // For the same reason an owner notes its name before the components it owns note theirs.
    ~TProbe() override {
        destroyed.push_back(Name());
        DoEvent(*this, OnGone, static_cast<TObject*>(this));
    }
    int Size() const { return FSize; }
    void SetSize(int v) { FSize = v; }
    std::function<void(TObject*)> OnGone;

private:
    int FSize = 0;
};

// The table is built on the first call and kept, so its address can serve as the identity of the
// class, as the registry test expects.
const TClassInfo& TProbe::StaticClass() {
    static const TClassInfo info = TClassBuilder<TProbe>("TProbe")
                                       .Prop("Size", &TProbe::Size, &TProbe::SetSize)
                                       .Event("OnGone", &TProbe::OnGone)
                                       .Build();
    return info;
}

TEST(Component, OwnerFreesNewestFirstAndChildLeavesOwnerWhenFreedFirst) {
    destroyed.clear();
    auto* owner = new TComponent(nullptr);
    for (const char* n : {"A", "B", "C"})
        (new TProbe(owner))->SetName(n);
    EXPECT_EQ(owner->FindComponent("b"), owner->Components(1));
    // Freeing B by itself takes it off the owner's list. A and C remain, and the owner then frees
    // C before A without touching B again.
    owner->FindComponent("B")->Free();
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("B"), nullptr);
    owner->Free();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"B", "C", "A"}));
}

TEST(Component, FreeMarksTheTreeDestroyingBeforeAnyDestructorRuns) {
    int events = 0;
    auto* owner = new TComponent(nullptr);
    auto* child = new TProbe(owner);
    auto* grandchild = new TProbe(child);
    child->OnGone = [&](TObject*) { ++events; };
    grandchild->OnGone = [&](TObject*) { ++events; };
    TComponent* var = owner;
    FreeAndNil(var);
    EXPECT_EQ(var, nullptr);
    // Both probes have a handler and both destructors call DoEvent, yet the count stays 0: a
    // component already marked as being destroyed fires no events.
    EXPECT_EQ(events, 0);
}

// A component whose BeforeDestruction raises, as a form's OnDestroy may.
class TRaisingOnFree : public TProbe {
public:
    using TProbe::TProbe;
    // Raised before the destructor starts, so the object is still whole; the name reaches the
    // destroyed list only if freeing goes on in spite of the error.
    void BeforeDestruction() override { throw EComponentError("freeing " + Name()); }
};

TComponent* Named(TComponent* c, const char* name) {
    c->SetName(name);
    return c;
}

TEST(Component, AnErrorFreeingAnOwnedComponentReachesTheOwnersFreeAfterTheWholeTreeIsGone) {
    destroyed.clear();
    auto* owner = new TComponent(nullptr);
    Named(new TRaisingOnFree(owner), "A");
    TComponent* b = Named(new TProbe(owner), "B");
    Named(new TRaisingOnFree(b), "BA");
    Named(new TRaisingOnFree(owner), "C");
    try {
        owner->Free();
        FAIL() << "no error";
    } catch (const EComponentError& e) {
        // Newest first: C is freed first, so its error is the one passed on.
        EXPECT_EQ(e.Message(), "freeing C");
    }
    // B comes before BA because B's own destructor body runs first and its owned components are
    // freed after it. The errors of BA and A are dropped in favour of C's.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "BA", "A"}));

    destroyed.clear();
    auto* parent = new TComponent(nullptr);
    // DA lies two levels down, so its error has to pass through D's destruction to reach the Free
    // of the parent.
    Named(new TRaisingOnFree(Named(new TProbe(parent), "D")), "DA");
    EXPECT_THROW(parent->Free(), EComponentError);
    // A component deleted without Free has nobody to pass the error to; it is still freed.
    auto* deleted = new TComponent(nullptr);
    Named(new TRaisingOnFree(deleted), "E");
    delete deleted;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"D", "DA", "E"}));
}

TEST(Component, NamesAreUniqueWithinTheOwnerWithoutRegardToCase) {
    TOwned<TComponent> owner(new TComponent(nullptr));
    auto* a = new TComponent(owner.get());
    a->SetName("Panel_Top");
    auto* b = new TComponent(owner.get());
    // Differs from the first name only in case, so it counts as a duplicate. The next name is
    // refused because it begins with a digit.
    EXPECT_THROW(b->SetName("PANEL_TOP"), EComponentError);
    EXPECT_THROW(b->SetName("1st"), EComponentError);
    a->SetTag(-7);
    EXPECT_EQ(a->Tag(), -7);
}

TEST(ClassRegistry, GetClassGivesNothingAndFindClassRaisesForUnknownNames) {
    RegisterClass(&TProbe::StaticClass());
    EXPECT_EQ(GetClass("tprobe"), &TProbe::StaticClass());
    EXPECT_EQ(GetClass("TNoSuch"), nullptr);
    EXPECT_THROW(FindClass("TNoSuch"), EClassNotFound);
    TOwned<TComponent> made(FindClass("TProbe")->Create(nullptr));
    EXPECT_EQ(made->ClassName(), "TProbe");
    EXPECT_TRUE(made->InheritsFrom(&TComponent::StaticClass()));
    // The registry is global, so the class is taken out again to leave nothing behind for other
    // tests.
    UnRegisterClass(&TProbe::StaticClass());
    EXPECT_EQ(GetClass("TProbe"), nullptr);
}

TEST(PropertyAccess, ByNameAndUnknownNamesRaiseNamingClassAndProperty) {
    TOwned<TProbe> p(new TProbe(nullptr));
    SetOrdProp(p.get(), "size", 42);
    EXPECT_EQ(GetOrdProp(p.get(), "Size"), 42);
    SetStrProp(p.get(), "Name", "Probe1");
    EXPECT_EQ(GetStrProp(p.get(), "NAME"), "Probe1");
    EXPECT_TRUE(IsPublishedProp(p.get(), "Tag"));
    EXPECT_FALSE(IsPublishedProp(p.get(), "Colour"));
    try {
        GetOrdProp(p.get(), "Colour");
        FAIL();
    } catch (const EPropertyError& e) {
        EXPECT_NE(e.Message().find("Colour"), std::string::npos);
        EXPECT_NE(e.Message().find("TProbe"), std::string::npos);
    }
    // Size exists but is an ordinal, so reading it as a string raises just as an unknown name
    // does.
    EXPECT_THROW(GetStrProp(p.get(), "Size"), EPropertyError);
}

} // namespace
