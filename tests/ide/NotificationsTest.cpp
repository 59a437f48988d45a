// The notifications the IDE sends for designers, packages and compiles.
#include "IdeFixture.h"

#include "CountedService.h"
#include "DesignIntf.h"
#include "ToolsAPI.h"

namespace {

using Log = std::vector<std::string>;

// A listener of both kinds; `modern` answers IOTAIDENotifier50 as well.
class TListener
    : public toolsapi::TCountedService<toolsapi::IDesignNotification, toolsapi::IOTAIDENotifier50> {
public:
    // The name marks the listener's lines in a log that several share. The log is held by
    // reference and must outlive the listener.
    TListener(std::string name, Log& log, bool modern = true)
        : FName(std::move(name)), FLog(log), FModern(modern) {}
    ~TListener() = default;
    vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override {
        // The class inherits IOTAIDENotifier50 either way, so refusing it here is what makes a
        // listener old: the IDE has to ask before it uses the newer calls. A refusal also clears
        // the result pointer.
        if (!FModern && iid == toolsapi::IOTAIDENotifier50::IID) {
            *obj = nullptr;
            return vcl::E_NOINTERFACE;
        }
        return TCountedService::QueryInterface(iid, obj);
    }
    void ItemDeleted(toolsapi::IDesigner* d, vcl::TPersistent* item) override {
        // The cast is not checked for null, so the item must be a component, as the ones dropped
        // and deleted in these tests are.
        Add("deleted " + d->GetRootClassName() + " " +
            dynamic_cast<vcl::TComponent*>(item)->Name());
    }
    void ItemInserted(toolsapi::IDesigner* d, vcl::TPersistent* item) override {
        auto* component = dynamic_cast<vcl::TComponent*>(item);
        Add("inserted " + d->GetRootClassName() + " " + component->Name() + ":" +
            component->ClassName());
    }
    void ItemsModified(toolsapi::IDesigner* d) override {
        Add("modified " + d->GetRootClassName());
    }
    void SelectionChanged(toolsapi::IDesigner* d, toolsapi::IDesignerSelections* s) override {
        // Reads the first item unchecked, so a selection must not be empty. With nothing else
        // selected the root is the item, as in "selection TForm1 Form1".
        auto* first = dynamic_cast<vcl::TComponent*>(s->Get(0));
        Add("selection " + d->GetRootClassName() + " " + first->Name());
    }
    void DesignerOpened(toolsapi::IDesigner* d, bool) override {
        Add("opened " + d->GetRootClassName());
    }
    void DesignerClosed(toolsapi::IDesigner* d, bool) override {
        Add("closed " + d->GetRootClassName());
    }
    void AfterSave() override { Add("after save"); }
    void BeforeSave() override { Add("before save"); }
    void Destroyed() override { Add("destroyed"); }
    void Modified() override { Add("module modified"); }
    void FileNotification(toolsapi::TOTAFileNotification code, const std::string& file,
                          bool&) override {
        // The code is written as its number, which keeps values without a name readable, such as
        // 200.
        Add("file " + std::to_string(code) + " " + file);
    }
    void BeforeCompile(toolsapi::IOTAProject* p, bool&) override {
        // The older form adds no flag to its line, the newer one below adds 0 or 1. That is how
        // the log tells "before p.dpk" from "before p.dpk 0".
        Add("before " + p->GetFileName());
    }
    void AfterCompile(bool ok) override { Add("after " + std::to_string(ok)); }
    void BeforeCompile(toolsapi::IOTAProject* p, bool ci, bool&) override {
        Add("before " + p->GetFileName() + " " + std::to_string(ci));
    }
    void AfterCompile(bool ok, bool ci) override {
        Add("after " + std::to_string(ok) + " " + std::to_string(ci));
    }

private:
    // All listeners append to one vector, so its order is the order of the calls across them.
    void Add(const std::string& line) { FLog.push_back(FName + ": " + line); }
    std::string FName;
    Log& FLog;
    bool FModern;
};

class NotificationsTest : public IdeFixture {
protected:
    // Returns the index that RemoveNotifier needs. The service is fetched for each call and
    // released on return, so no reference stays open between calls. The check is EXPECT_TRUE
    // because a fatal assertion cannot be used in a function that returns a value.
    int32_t AddNotifier(toolsapi::IOTAIDENotifier* notifier) {
        toolsapi::TServiceRef<toolsapi::IOTAServices> services;
        EXPECT_TRUE(toolsapi::GetService(services));
        return services->AddNotifier(notifier);
    }
    void RemoveNotifier(int32_t index) {
        toolsapi::TServiceRef<toolsapi::IOTAServices> services;
        EXPECT_TRUE(toolsapi::GetService(services));
        services->RemoveNotifier(index);
    }
    // Declared before the listeners, which keep a reference to it. Both listeners are gone before
    // the base class's Ide is, so tests take them off the IDE before they end.
    Log Events;
    TListener A{"a", Events}, B{"b", Events};
};

TEST_F(NotificationsTest, DesignNotificationsReachEveryListenerInRegistrationOrder) {
    Start(SmallPalette);
    // B goes first, so the expected order can come from the registration but not from the names or
    // the declarations.
    toolsapi::RegisterDesignNotification(&B);
    toolsapi::RegisterDesignNotification(&A);
    EXPECT_EQ(Ide.DesignNotificationCount(), 2);
    Ide.OpenDesigner("TForm1");
    Ide.OpenDesigner("TForm2");
    // TForm2 was opened last, so TForm1 has to be made active to receive the drops. This also
    // sends the selection of its root, Form1.
    Ide.ActivateDesigner("TForm1");
    Ide.SelectPaletteTool("TButton");
    Ide.Drop();
    // Chosen again because the drop before it put the palette back to the selector.
    Ide.SelectPaletteTool("TButton");
    Ide.Drop();
    Ide.Drop(); // no tool: only the selection
    Ide.CloseDesigner("TForm2");
    toolsapi::UnregisterDesignNotification(&B);
    toolsapi::UnregisterDesignNotification(&A);

    const Log expected = {"b: opened TForm1",
                          "a: opened TForm1",
                          "b: opened TForm2",
                          "a: opened TForm2",
                          "b: selection TForm1 Form1",
                          "a: selection TForm1 Form1",
                          "b: inserted TForm1 Button1:TButton",
                          "a: inserted TForm1 Button1:TButton",
                          "b: selection TForm1 Button1",
                          "a: selection TForm1 Button1",
                          "b: inserted TForm1 Button2:TButton",
                          "a: inserted TForm1 Button2:TButton",
                          "b: selection TForm1 Button2",
                          "a: selection TForm1 Button2",
                          "b: selection TForm1 Form1",
                          "a: selection TForm1 Form1",
                          "b: closed TForm2",
                          "a: closed TForm2"};
    EXPECT_EQ(Events, expected);
    EXPECT_EQ(Ide.SelectedIndex(), -1) << "a drop returns the palette to the selector";
    const auto designers = Ide.Designers();
    ASSERT_EQ(designers.size(), 1u);
    EXPECT_EQ(designers[0].Root, "TForm1");
    EXPECT_TRUE(designers[0].Active);
    EXPECT_EQ(designers[0].Components, (std::vector<std::string>{"Button1", "Button2"}));
    // The count is back at zero, so the IDE kept no reference after the listener was unregistered.
    EXPECT_EQ(A.RefCount(), 0);
}

TEST_F(NotificationsTest, DropsAndDesignersNeedWhatTheyName) {
    Start(SmallPalette);
    EXPECT_THROW(Ide.Drop(), vcl::Exception) << "no designer";
    Ide.OpenDesigner("TForm1");
    EXPECT_THROW(Ide.OpenDesigner("TForm1"), vcl::Exception);
    EXPECT_THROW(Ide.ActivateDesigner("TForm9"), vcl::Exception);
    // Frames is a palette entry that is no class name, yet its drop makes a component, named
    // Frame1.
    Ide.SelectPaletteTool("Frames");
    Ide.Drop();
    EXPECT_EQ(Ide.Designers()[0].Components, std::vector<std::string>{"Frame1"});
}

TEST_F(NotificationsTest, NotifierIndexesStayFreshOverAddAndRemove) {
    Start(SmallPalette);
    const int32_t first = AddNotifier(&A);
    const int32_t second = AddNotifier(&B);
    RemoveNotifier(first);
    RemoveNotifier(first); // again: nothing
    // The same listener gets a new index, not its old one. If the first two were 0 and 1, this may
    // be neither, so a stale index such as the one removed twice above cannot hit a later
    // notifier.
    const int32_t third = AddNotifier(&A);
    EXPECT_NE(first, second);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(Ide.IdeNotifierCount(), 2);
    RemoveNotifier(second);
    RemoveNotifier(third);
    EXPECT_EQ(Ide.IdeNotifierCount(), 0);
    EXPECT_EQ(A.RefCount() + B.RefCount(), 0);
}

TEST_F(NotificationsTest, PackagesAndCompilesNotifyEachNotifierInItsForm) {
    Start(SmallPalette);
    // This listener is local to the test and is destroyed before TearDown quits the IDE, so it
    // must be removed before the test returns.
    TListener old("old", Events, false);
    const int32_t a = AddNotifier(&A), o = AddNotifier(&old);
    Ide.InstallPackage("/pkgs/dclfoo70.bpl");
    // The package is listed without folder and extension, while the notifications carry the path
    // as given.
    EXPECT_EQ(Ide.Packages().back(), "dclfoo70");
    Ide.UninstallPackage("/pkgs/dclfoo70.bpl");
    // The second uninstall throws and notifies nobody: the expected log has a single code 8 line
    // for each listener.
    EXPECT_THROW(Ide.UninstallPackage("/pkgs/dclfoo70.bpl"), vcl::Exception);
    EXPECT_TRUE(Ide.Compile("p.dpk", false, false));
    EXPECT_FALSE(Ide.Compile("p.dpk", true, true));
    RemoveNotifier(a);
    RemoveNotifier(o);
    // Each event reaches both notifiers before the next one starts, and each gets one form of a
    // compile call, not both.
    const Log expected = {"a: file 7 /pkgs/dclfoo70.bpl",
                          "old: file 7 /pkgs/dclfoo70.bpl",
                          "a: file 8 /pkgs/dclfoo70.bpl",
                          "old: file 8 /pkgs/dclfoo70.bpl",
                          "a: before p.dpk 0",
                          "old: before p.dpk",
                          "a: after 1 0",
                          "old: after 1",
                          "a: before p.dpk 1",
                          "old: before p.dpk",
                          "a: after 0 1",
                          "old: after 0"};
    EXPECT_EQ(Events, expected);
    EXPECT_EQ(Ide.Packages(),
              (std::vector<std::string>{"rtl70", "vcl70", "designide70", "vcljpg70", "dclstd70"}));
}

TEST_F(NotificationsTest, DesignerItemsAndModulesNotifyTheirListeners) {
    Start(SmallPalette);
    toolsapi::RegisterDesignNotification(&A);
    // The same listener is registered both ways, so design and module events land in one list and
    // their order can be compared.
    const int32_t a = AddNotifier(&A);
    Ide.OpenDesigner("TForm1");
    Ide.SelectPaletteTool("TButton");
    Ide.Drop();
    Ide.SelectPaletteTool("TButton");
    Ide.Drop();
    // Drops the lines of the opening and the two drops, leaving those of the calls below.
    Events.clear();
    Ide.DeleteFromDesigner("TForm1", "Button1");
    Ide.RenameInDesigner("TForm1", "Button2", "OK");
    Ide.ModifyDesigner("TForm1");
    Ide.SaveModule("TForm1");
    Ide.ModifyModule("TForm1");
    Ide.DestroyModule("TForm1");
    // Deleting sends the selection back to the root. The two "modified" lines come from the rename
    // and from ModifyDesigner; destroying the module also closes its designer.
    const Log expected = {"a: deleted TForm1 Button1",
                          "a: selection TForm1 Form1",
                          "a: modified TForm1",
                          "a: modified TForm1",
                          "a: before save",
                          "a: after save",
                          "a: module modified",
                          "a: destroyed",
                          "a: closed TForm1"};
    EXPECT_EQ(Events, expected);
    EXPECT_TRUE(Ide.Designers().empty());
    EXPECT_THROW(Ide.SaveModule("TForm1"), vcl::EListError);
    Ide.OpenDesigner("TForm2");
    EXPECT_THROW(Ide.DeleteFromDesigner("TForm2", "Form2"), vcl::EListError) << "not the root";
    RemoveNotifier(a);
    toolsapi::UnregisterDesignNotification(&A);
}

TEST_F(NotificationsTest, CompileHalvesNestAndEndTheLatestOfTheirFile) {
    Start(SmallPalette);
    const int32_t a = AddNotifier(&A);
    // The flag given here is kept until the end of the same file: q.dpr ends with "after 1 1" and
    // p.dpk with "after 0 0", the second number being each one's own flag.
    Ide.BeginCompile("p.dpk", false);
    Ide.BeginCompile("q.dpr", true);
    EXPECT_TRUE(Ide.Compiling("p.dpk"));
    // The second argument says whether the compile failed, and the result is its opposite: false
    // gives true here, and true gives false for p.dpk below.
    EXPECT_TRUE(Ide.EndCompile("q.dpr", false));
    EXPECT_FALSE(Ide.Compiling("q.dpr"));
    EXPECT_THROW(Ide.EndCompile("q.dpr", false), vcl::EListError);
    EXPECT_FALSE(Ide.EndCompile("p.dpk", true));
    RemoveNotifier(a);
    const Log expected = {"a: before p.dpk 0", "a: before q.dpr 1", "a: after 1 1", "a: after 0 0"};
    EXPECT_EQ(Events, expected);
}

TEST_F(NotificationsTest, RawNotificationsKeepTheirShapeAndCanWaitForARegistration) {
    Start(SmallPalette);
    TListener old("old", Events, false);
    const int32_t a = AddNotifier(&A), o = AddNotifier(&old);
    // Parses the words against the designers open at that moment and sends the result, at once or,
    // with atRegistration, when a fitting listener registers.
    const auto raw = [&](std::vector<std::string> words, bool atRegistration = false) {
        Ide.SendRaw(ide::ParseRawNotification(words, Ide.OpenDesigners()), atRegistration);
    };
    raw({"BeforeCompile", "p.dpk"});
    raw({"BeforeCompile", "p.dpk", "true"}); // the newer form: only `a` knows it
    raw({"AfterCompile", "false"});
    raw({"FileNotification", "200", "x"});
    // A code can be given by name as well: this one arrives as 2.
    raw({"FileNotification", "ofnFileClosing", "y"});
    raw({"ItemDeleted", "TForm7", "Button1"}, true);
    // Two lines for the old BeforeCompile, one for the newer, two for AfterCompile and two for
    // each FileNotification: 2 + 1 + 2 + 2 + 2 = 9.
    EXPECT_EQ(Events.size(), 9u) << "the design notification waits";
    toolsapi::RegisterDesignNotification(&B);
    // Although `a` and `old` are registered already, this waits for the next notifier, so B alone
    // logs "before save".
    raw({"BeforeSave"}, true);
    const int32_t b = AddNotifier(&B);
    RemoveNotifier(a);
    RemoveNotifier(o);
    RemoveNotifier(b);
    toolsapi::UnregisterDesignNotification(&B);
    const Log expected = {"a: before p.dpk",   "old: before p.dpk",
                          "a: before p.dpk 1", "a: after 0",
                          "old: after 0",      "a: file 200 x",
                          "old: file 200 x",   "a: file 2 y",
                          "old: file 2 y",     "b: deleted TForm7 Button1",
                          "b: before save"};
    EXPECT_EQ(Events, expected);
    // An unknown name, a word that is no boolean, a code too large (200 passed above, 256 does
    // not) and a missing designer. The first entry spells out its type so that the loop can deduce
    // it for the others.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"Bogus"},
                                                {"AfterCompile", "yes"},
                                                {"FileNotification", "256", "x"},
                                                {"ItemsModified"}})
        EXPECT_THROW(ide::ParseRawNotification(bad, Ide.OpenDesigners()), vcl::EConvertError)
            << bad[0];
    EXPECT_EQ(Ide.OutstandingServiceRefs(), 0);
}

} // namespace
