/*
 * Checks the life of a form from construction through showing, modal running and hiding to
 * destruction, and the client arithmetic of frames and scroll boxes. Each test drives a fresh form
 * directly or by messages posted to the application, while handlers append names to a shared event
 * list. Comparing the whole list proves the order of events and the absence of extra ones.
 * Handlers are attached before the call under test, and messages are posted before ShowModal
 * blocks.
 */
#include "Forms.h"
#include "ApplicationFixture.h"
#include "StdCtrls.h"

using namespace vcl;

namespace {

struct FormsTest : ApplicationFixture {
    TOwned<TForm> Form{new TForm(nullptr)};
    std::vector<std::string> Events;
    // Replaces the handler with one that appends the name, captured by value because the argument
    // is often a temporary that dies with the call.
    void Record(TNotifyEvent& event, const std::string& name) {
        event = [this, name](TObject*) { Events.push_back(name); };
    }
};

} // namespace

TEST_F(FormsTest, FrameSeparatesSizeFromClientSizeAndSurvivesABorderChange) {
    // The first frame adds 8 to the width and 27 to the height: 231 + 8 = 239, 616 + 27 = 643. A
    // border change keeps the client size and lets the outer size follow.
    Form->SetClientWidth(231);
    Form->SetClientHeight(616);
    EXPECT_EQ(Form->Width(), 239);
    EXPECT_EQ(Form->Height(), 643);
    Form->SetBorderStyle(bsNone);
    EXPECT_EQ(Form->Width(), 231);
    EXPECT_EQ(Form->ClientHeight(), 616);
    Form->SetBorderStyle(bsToolWindow);
    EXPECT_EQ(Form->Height(), 616 + 24);
}

TEST_F(FormsTest, ScreenCentredFormsCentreWhenFirstShownThenKeepTheirPlace) {
    Screen->SetSize(1024, 768);
    Form->SetBounds(581, 64, 239, 643);
    Form->Show();
    EXPECT_EQ(Form->BoundsRect(), Bounds(581, 64, 239, 643));
    Form->Hide();
    Form->SetPosition(poScreenCenter);
    Form->Show();
    // In whole numbers this is left 392 and top 62.
    EXPECT_EQ(Form->BoundsRect(), Bounds((1024 - 239) / 2, (768 - 643) / 2, 239, 643));
    // Moved by the user, it comes back where it was left.
    Form->SetBounds(10, 20, 239, 643);
    Form->Hide();
    Form->Show();
    EXPECT_EQ(Form->BoundsRect(), Bounds(10, 20, 239, 643));
}

TEST_F(FormsTest, ShowFiresOnEveryBecomingVisibleHideOnHiding) {
    Record(Form->OnShow, "show");
    Record(Form->OnHide, "hide");
    Form->Show();
    Form->Show();
    Form->Close(); // a modeless form hides
    Form->Show();
    EXPECT_EQ(Events, (std::vector<std::string>{"show", "hide", "show"}));
    EXPECT_EQ(Screen->ActiveForm(), Form.get());
}

TEST_F(FormsTest, AFormLoadingAsVisibleShowsOnlyAfterConstruction) {
    Record(Form->OnShow, "show");
    Form->SetLoading(true);
    Form->SetVisible(true);
    Form->Loaded();
    EXPECT_TRUE(Events.empty());
    Form->AfterConstruction();
    EXPECT_EQ(Events, (std::vector<std::string>{"show"}));
}

TEST_F(FormsTest, ShowModalRunsUntilPostedInputSetsTheResult) {
    auto* ok = new TCheckBox(Form.get());
    ok->SetParent(Form.get());
    ok->OnClick = [&](TObject*) { Form->SetModalResult(mrOk); };
    Record(Form->OnHide, "hide");
    // Queued first, because ShowModal does not return until a result is set; the message runs
    // inside its loop, where the form is already active and modal.
    App().PostMessage([&] {
        Events.push_back(Screen->ActiveForm() == Form.get() && Form->Modal() ? "modal" : "?");
        ok->Click();
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_FALSE(Form->Visible());
    EXPECT_EQ(Events, (std::vector<std::string>{"modal", "hide"}));

    App().PostMessage([&] { Form->Close(); });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
}

TEST_F(FormsTest, ShowModalRefusesAVisibleFormAndHidesWhenTheLoopFails) {
    Form->Show();
    EXPECT_THROW(Form->ShowModal(), EInvalidOperation);
    Form->Hide();
    EXPECT_THROW(Form->ShowModal(), EInvalidOperation); // no input will ever close it
    EXPECT_FALSE(Form->Visible());
    EXPECT_FALSE(Form->Modal());
}

TEST_F(FormsTest, DestroyRunsFirstWithEveryControlAliveAndNoEventAfterIt) {
    auto* edit = new TEdit(Form.get());
    edit->SetParent(Form.get());
    Form->Show();
    Form->OnDestroy = [&](TObject*) {
        edit->SetText("last words"); // the edit still exists, but its events are over
        Events.push_back("destroy:" + edit->Text());
    };
    Record(edit->OnChange, "change");
    Record(Form->OnHide, "hide");
    // Freed inside the test body, while the edit pointer and the event list used by the handlers
    // still exist. The form is visible here, yet no hide is recorded.
    Form.reset();
    EXPECT_EQ(Events, (std::vector<std::string>{"destroy:last words"}));
}

TEST_F(FormsTest, AnErrorOfOnDestroyReachesTheCallerAndTheFormIsFreedAllTheSame) {
    const int before = Screen->FormCount();
    // A raw pointer, so that the test can see FreeAndNil null it even though the exception passes
    // through.
    auto* form = new TForm(nullptr);
    form->OnDestroy = [](TObject*) { throw Exception("cannot write"); };
    EXPECT_THROW(FreeAndNil(form), Exception);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Screen->FormCount(), before);
}

TEST_F(FormsTest, ScreenKnowsTheFormsThatExist) {
    const int before = Screen->FormCount();
    {
        TOwned<TForm> other(new TForm(nullptr));
        EXPECT_EQ(Screen->FormCount(), before + 1);
        EXPECT_EQ(Screen->Forms(before), other.get());
    }
    EXPECT_EQ(Screen->FormCount(), before);
}

TEST_F(FormsTest, ScrollBoxClientExcludesBevelsAndScrollingMovesTheChildren) {
    auto* box = new TScrollBox(Form.get());
    box->SetParent(Form.get());
    box->SetBounds(0, 64, 231, 533);
    box->SetBorderStyle(bsNone);
    box->SetBevelInner(bvLowered);
    box->SetBevelKind(bkSoft);
    box->SetAutoScroll(false);
    // The bevels take 2 on each side: 231 - 4 = 227 wide and 533 - 4 = 529 high, which is the page
    // used below.
    EXPECT_EQ(box->ClientWidth(), 227);
    auto* inner = new TScrollBox(Form.get());
    inner->SetParent(box);
    inner->SetBounds(0, 0, 227, 1000);
    inner->SetAlign(alTop);
    // The range is set by hand to 999, so the last position is 470 and the child's top becomes
    // -470.
    box->VertScrollBar()->SetRange(999);
    box->VertScrollBar()->SetPosition(5000); // clamped to range - page
    EXPECT_EQ(box->VertScrollBar()->Position(), 999 - 529);
    EXPECT_EQ(inner->Top(), -(999 - 529));
}
