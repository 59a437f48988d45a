// The IDE's counted interfaces: identities, queries through the services object, the
// notifier chain and the road to a palette item's picture.
#include "Classes.h"
#include "ComponentDesigner.h"
#include "CountedService.h"
#include "DesignHost.h"
#include "DesignIntf.h"
#include "ToolsAPI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace toolsapi;

namespace {

// One object offers three interfaces on a single reference count, so references taken through
// different interfaces add up in RefCount.
class TTestServices : public TCountedService<IOTAServices, IOTAPackageServices, INTAServices> {
public:
    int32_t AddNotifier(IOTAIDENotifier* notifier) override {
        Notifiers.push_back(notifier);
        return static_cast<int32_t>(Notifiers.size()) - 1;
    }
    // The slot is emptied, not erased, because an index is a position in the list: after removing
    // 1 of 0, 1 and 2, index 2 must still mean the same notifier. An index out of range throws.
    void RemoveNotifier(int32_t index) override { Notifiers.at(index) = nullptr; }
    int32_t GetPackageCount() override { return 1; }
    std::string GetPackageName(int32_t) override { return "dclstd70"; }
    vcl::TMainMenu* GetMainMenu() override { return nullptr; }

    std::vector<IOTAIDENotifier*> Notifiers;
};

// Installs the services object for one test and takes it away again.
class ServicesTest : public ::testing::Test {
protected:
    // The object is installed through one of its interfaces, and the others are reached from there
    // by query. Installing adds no reference, which is why the tests can count from 0.
    void SetUp() override { BorlandIDEServices = static_cast<IOTAServices*>(&Services); }
    void TearDown() override { BorlandIDEServices = nullptr; }
    // A plain member whose count is read after it has fallen back to 0, so the last release must
    // not delete the object.
    TTestServices Services;
};

TEST(InterfaceIdentityTest, IdentitiesAreTheOnesTheIdeAsksFor) {
    const std::pair<const vcl::TGUID&, const char*> cases[] = {
        {IDesignNotification::IID, "{E8C9F739-5601-4ADD-9D95-594132D4CEFD}"},
        {IOTAIDENotifier50::IID, "{AC7D29F1-D9A9-11D2-A8C1-00C04FA32F53}"},
        {IOTAIDENotifier::IID, "{E052204F-ECE9-11D1-AB19-00C04FB16FB3}"},
        {IOTANotifier::IID, "{F17A7BCF-E07D-11D1-AB0B-00C04FB16FB3}"},
        {INTAServices::IID, "{C17B3DF1-DFE5-11D2-A8C7-00C04FA32F53}"},
        {IOTAServices::IID, "{0044BB24-425D-D611-9CF1-00C04FA06AFC}"},
        {IOTAPackageServices::IID, "{26EB0E4D-F97B-11D1-AB27-00C04FB16FB3}"},
        {IPalettePaint::IID, "{D9BAD01A-99D9-4661-A470-90C7BC743DC9}"},
    };
    for (const auto& [iid, text] : cases)
        EXPECT_EQ(iid.ToString(), text);
    // The numbers are pinned as well as the names, since an enumerator inserted before these two
    // would shift them.
    EXPECT_EQ(static_cast<int>(ofnPackageInstalled), 7);
    EXPECT_EQ(static_cast<int>(ofnPackageUninstalled), 8);
}

TEST_F(ServicesTest, QueryAddsAReferenceAndTheHolderGivesItBack) {
    {
        TServiceRef<IOTAServices> services;
        ASSERT_TRUE(GetService(services));
        TServiceRef<IOTAPackageServices> packages;
        ASSERT_TRUE(GetService(packages));
        EXPECT_EQ(Services.RefCount(), 2);
        EXPECT_EQ(OutstandingServiceRefs(), 2);
        EXPECT_EQ(packages->GetPackageName(0), "dclstd70");

        // A refused query leaves the holder empty and the count at 2, so there is nothing to give
        // back for it.
        TServiceRef<IDesigner> notOffered;
        EXPECT_FALSE(GetService(notOffered));
        EXPECT_FALSE(notOffered);
        EXPECT_EQ(OutstandingServiceRefs(), 2);
    }
    EXPECT_EQ(Services.RefCount(), 0);
    EXPECT_EQ(OutstandingServiceRefs(), 0);
}

TEST_F(ServicesTest, NoServicesObjectAnswersNothing) {
    BorlandIDEServices = nullptr;
    TServiceRef<IOTAServices> services;
    EXPECT_FALSE(GetService(services));
    EXPECT_EQ(OutstandingServiceRefs(), 0);
}

// Only Modified counts its calls; the other methods are there to complete the interface. Both
// forms of BeforeCompile and AfterCompile are answered, with and without the additional bool.
class TChainNotifier : public TCountedService<IOTAIDENotifier50> {
public:
    void AfterSave() override {}
    void BeforeSave() override {}
    void Destroyed() override {}
    void Modified() override { ++Calls; }
    void FileNotification(TOTAFileNotification, const std::string&, bool&) override {}
    void BeforeCompile(IOTAProject*, bool&) override {}
    void AfterCompile(bool) override {}
    void BeforeCompile(IOTAProject*, bool, bool&) override {}
    void AfterCompile(bool, bool) override {}
    int Calls = 0;
};

TEST(NotifierChainTest, OneObjectAnswersForTheWholeChain) {
    TChainNotifier notifier;
    // The queries start from the root interface, so each has to find its way down the chain by
    // identity.
    vcl::IInterface* root = static_cast<IOTANotifier*>(&notifier);
    IOTANotifier* base = nullptr;
    IOTAIDENotifier* ide = nullptr;
    IOTAIDENotifier50* ide50 = nullptr;
    ASSERT_TRUE(vcl::Supports(root, base));
    ASSERT_TRUE(vcl::Supports(root, ide));
    ASSERT_TRUE(vcl::Supports(root, ide50));
    // Both pointers are converted to the same base before comparing, so equality means one shared
    // base object and not merely equal addresses of different types.
    EXPECT_EQ(static_cast<IOTANotifier*>(ide50), base);
    EXPECT_EQ(static_cast<IOTANotifier*>(ide), base);
    base->Modified();
    EXPECT_EQ(notifier.Calls, 1);

    IDesignNotification* design = nullptr;
    EXPECT_FALSE(vcl::Supports(root, design));
    // These are raw pointers, so each successful query left one reference for the caller to
    // release by hand: three here, and none from the refused one.
    EXPECT_EQ(notifier.RefCount(), 3);
    for (vcl::IInterface* intf :
         {static_cast<vcl::IInterface*>(base), static_cast<vcl::IInterface*>(ide),
          static_cast<vcl::IInterface*>(ide50)})
        intf->_Release();
    EXPECT_EQ(OutstandingServiceRefs(), 0);
}

// The defaults differ from the values the test passes, so an entry that was never filled in cannot
// look like a recorded call.
struct TPaintCall {
    int X = 0, Y = 0;
    uint8_t Options = 0xFF;
};

class TTestPaintItem : public TCountedService<IPaletteItem, IPalettePaint> {
public:
    void Paint(vcl::TCanvas*, int X, int Y, uint8_t options) override {
        Calls.push_back({X, Y, options});
    }
    std::vector<TPaintCall> Calls;
};

class TTestPlainItem : public TCountedService<IPaletteItem> {};

class TTestEnvironment : public TCountedService<IDesignEnvironment> {
public:
    // Three answers for three outcomes: no class gives an empty reference, TComponent an item that
    // can paint, and any other class an item without a picture. The items are members, so a
    // reference is added for the caller to give back.
    TServiceRef<IPaletteItem> GetPaletteItem(vcl::TComponentClass componentClass) override {
        if (!componentClass) return {};
        if (componentClass == &vcl::TComponent::StaticClass())
            return TServiceRef<IPaletteItem>::AddRef(&Painting);
        return TServiceRef<IPaletteItem>::AddRef(&Plain);
    }
    TTestPaintItem Painting;
    TTestPlainItem Plain;
};

// Designer, environment and items are nested in one object, which therefore has to outlive each
// reference handed out along the way.
class TTestDesigner : public TCountedService<IComponentDesigner> {
public:
    TServiceRef<IDesignEnvironment> Environment() override {
        return TServiceRef<IDesignEnvironment>::AddRef(&Env);
    }
    TTestEnvironment Env;
};

// Paints the palette picture of `cls` the way a caller walks the road; false when no step answers.
bool PaintPaletteItem(vcl::TComponentClass cls) {
    TServiceRef<IComponentDesigner> designer = ActiveDesigner();
    if (!designer) return false;
    // The environment is held by a temporary that lasts until the end of this statement; the item
    // has its own reference and stays usable after that.
    TServiceRef<IPaletteItem> item = designer->Environment()->GetPaletteItem(cls);
    TServiceRef<IPalettePaint> paint;
    // An empty item comes through here too, and must be answered with false just like an item
    // without a picture.
    if (!Supports(item.Get(), paint)) return false;
    paint->Paint(nullptr, -2, -2, 0);
    return true;
}

TEST(PalettePaintTest, ActiveDesignerLeadsToTheItemsPictureAndKeepsNoReference) {
    EXPECT_FALSE(PaintPaletteItem(&vcl::TComponent::StaticClass())); // no IDE running

    TTestDesigner designer;
    TDesignHost host;
    host.ActiveDesigner = [&] { return TServiceRef<IComponentDesigner>::AddRef(&designer); };
    SetDesignHost(host);

    EXPECT_TRUE(PaintPaletteItem(&vcl::TComponent::StaticClass()));
    EXPECT_FALSE(PaintPaletteItem(&vcl::TPersistent::StaticClass())); // item without a picture
    EXPECT_FALSE(PaintPaletteItem(nullptr));                          // class not registered
    // The hook refers to the local designer, so it is removed before that object goes out of
    // scope.
    ClearDesignHost();

    // Of the four attempts only the one for TComponent may paint. The assertion also guards the
    // index used below.
    ASSERT_EQ(designer.Env.Painting.Calls.size(), 1u);
    EXPECT_EQ(designer.Env.Painting.Calls[0].X, -2);
    EXPECT_EQ(designer.Env.Painting.Calls[0].Y, -2);
    EXPECT_EQ(designer.Env.Painting.Calls[0].Options, 0);
    // Each step of the road took a reference, including the attempts that ended early, and all of
    // them must be back by now.
    EXPECT_EQ(OutstandingServiceRefs(), 0);
}

} // namespace
