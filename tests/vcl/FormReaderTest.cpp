/*
 * Reads textual form descriptions into component trees and checks the values, events, parents and
 * error messages that come out. The classes below publish their properties, events, fields and
 * methods by name through TClassInfo, which is how the reader finds them. The two form classes
 * read their embedded descriptions from their constructors, out of resources registered at
 * start-up, and the other tests read texts into an emptied form. A shared list notes the order in
 * which components finish loading, so it has to be cleared before each check. The last part runs
 * the parser alone on deeply nested text.
 */
#include "FormReader.h"
#include "FormParser.h"
#include "Forms.h"
#include "Graphics.h"
#include "Published.h"
#include "Resources.h"
#include "StringList.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

// Shared by all leaves of a test run: each Loaded() adds a name. Building a form already reads a
// description and adds to it, so it is cleared after that as well as before each test.
std::vector<std::string> loadedOrder;

// The descriptions write these values by name, and GetEnumProp gives the name back, so renaming
// one here also means changing the texts below.
VCL_ENUM(TLeafKind, lkPlain, lkFancy)
VCL_ENUM(TEdge, edLeft, edTop, edRight, edBottom)
using TEdges = TSet<TEdge>;

// A component with one property of each kind; notes whether it was loading when its
// properties were set and when it got Loaded().
class TLeaf : public TComponent {
    VCL_DECLARE_CLASS(TLeaf, TComponent)
public:
    using TComponent::TComponent;
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& c) { FCaption = c; }
    int32_t Left() const { return FLeft; }
    // Left is the one property that notes the loading state. The flag keeps the state of the
    // latest call, so setting Left again after the read would turn it to false.
    void SetLeft(int32_t v) {
        FLeft = v;
        SetWhileLoading = Loading();
    }
    bool Down() const { return FDown; }
    void SetDown(bool d) { FDown = d; }
    TLeafKind Kind() const { return FKind; }
    void SetKind(TLeafKind k) { FKind = k; }
    TEdges Edges() const { return FEdges; }
    void SetEdges(TEdges e) { FEdges = e; }
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }
    // The font, the picture, the bitmap and the lines belong to the leaf and have no setters; a
    // description changes the object in place instead of replacing it.
    TFont* Font() const { return FFont.get(); }
    TPicture* Picture() const { return FPicture.get(); }
    TBitmap* Glyph() const { return FGlyph.get(); }
    TStrings* Lines() const { return FLines.get(); }
    TComponent* Buddy() const { return FBuddy; }
    // Keeps a plain pointer and takes no ownership; the components that refer to each other in
    // these tests are owned by the form.
    void SetBuddy(TComponent* b) { FBuddy = b; }
    TComponent* GetParentComponent() const override { return FParentComponent; }
    // Stores what the reader passes in, so that a test can compare it with the enclosing block.
    // Nothing is added to the parent, which does not learn of its children.
    void SetParentComponent(TComponent* p) override { FParentComponent = p; }
    // Calls the base first and then notes the name, which by this time has been set from the
    // description.
    void Loaded() override {
        TComponent::Loaded();
        loadedOrder.push_back(Name());
    }

    // The two events differ in their parameters on purpose of the checks: a method that fits one
    // must be refused for the other.
    std::function<void(TObject*)> OnClick;
    std::function<void(TObject*, int)> OnKey;
    bool SetWhileLoading = false;

private:
    std::string FCaption;
    int32_t FLeft = 0;
    bool FDown = false;
    TLeafKind FKind = lkPlain;
    TEdges FEdges;
    TColor FColor = clBlack;
    TOwned<TFont> FFont{new TFont};
    TOwned<TPicture> FPicture{new TPicture};
    TOwned<TBitmap> FGlyph{new TBitmap};
    TOwned<TStringList> FLines{new TStringList};
    TComponent* FBuddy = nullptr;
    TComponent* FParentComponent = nullptr;
};

// Adds nothing to TLeaf, but being a class of its own it lets the tests check field types: a TBox
// fits a TLeaf field, while a TLeaf does not fit a TBox field.
class TBox : public TLeaf {
    VCL_DECLARE_CLASS(TBox, TLeaf)
public:
    using TLeaf::TLeaf;
};

class TTestForm : public TLeaf {
    VCL_DECLARE_CLASS(TTestForm, TLeaf)
public:
    // Reading from the constructor body works because the member initialisers have already run by
    // then; the field pointers the reader fills in are not set back to null afterwards. The class
    // is passed by name, as this body also runs as the first step of building a TDerivedForm.
    explicit TTestForm(TComponent* owner) : TLeaf(owner) {
        InitInheritedComponent(this, &TTestForm::StaticClass());
    }
    void Leaf_AClick(TObject* sender) { Clicked = sender; }
    void FormKey(TObject*, int key) { Key = key; }

    TBox* Box_Top = nullptr;
    TLeaf* Leaf_A = nullptr;
    TObject* Clicked = nullptr;
    int Key = 0;
};

class TDerivedForm : public TTestForm {
    VCL_DECLARE_CLASS(TDerivedForm, TTestForm)
public:
    // By now the TTestForm constructor has read the base description, so this call finds its
    // components in place and applies only the changes and additions.
    explicit TDerivedForm(TComponent* owner) : TTestForm(owner) {
        InitInheritedComponent(this, &TDerivedForm::StaticClass());
    }
    TLeaf* Leaf_New = nullptr;
};

// Built on the first call and kept for the rest of the run, so the address can serve as the
// identity of the class. Properties given a getter alone are the owned objects that are changed in
// place. The names are matched against the texts, so they are part of what the tests check.
const TClassInfo& TLeaf::StaticClass() {
    static const TClassInfo info = TClassBuilder<TLeaf>("TLeaf")
                                       .Prop("Caption", &TLeaf::Caption, &TLeaf::SetCaption)
                                       .Prop("Left", &TLeaf::Left, &TLeaf::SetLeft)
                                       .Prop("Down", &TLeaf::Down, &TLeaf::SetDown)
                                       .Prop("Kind", &TLeaf::Kind, &TLeaf::SetKind)
                                       .Prop("Edges", &TLeaf::Edges, &TLeaf::SetEdges)
                                       .Prop("Color", &TLeaf::Color, &TLeaf::SetColor)
                                       .Prop("Font", &TLeaf::Font)
                                       .Prop("Picture", &TLeaf::Picture)
                                       .Prop("Glyph", &TLeaf::Glyph)
                                       .Prop("Lines", &TLeaf::Lines)
                                       .Prop("Buddy", &TLeaf::Buddy, &TLeaf::SetBuddy)
                                       .Event("OnClick", &TLeaf::OnClick)
                                       .Event("OnKey", &TLeaf::OnKey)
                                       .Build();
    return info;
}
// Publishes nothing of its own; Left, which the descriptions set on a TBox, comes from TLeaf.
const TClassInfo& TBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TBox>("TBox").Build();
    return info;
}
// A published field receives the component whose name matches it, provided the class fits. A
// published method can be named by an event line, provided its parameters fit.
const TClassInfo& TTestForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TTestForm>("TTestForm")
                                       .Field("Box_Top", &TTestForm::Box_Top)
                                       .Field("Leaf_A", &TTestForm::Leaf_A)
                                       .Method("Leaf_AClick", &TTestForm::Leaf_AClick)
                                       .Method("FormKey", &TTestForm::FormKey)
                                       .Build();
    return info;
}
const TClassInfo& TDerivedForm::StaticClass() {
    static const TClassInfo info = TClassBuilder<TDerivedForm>("TDerivedForm")
                                       .Field("Leaf_New", &TDerivedForm::Leaf_New)
                                       .Build();
    return info;
}

// The embedded descriptions of the two form classes, and a real PNG made by the library's codec.
const char baseForm[] = R"(object TestForm: TTestForm
  Caption = 'Base'
  Left = 10
  object Box_Top: TBox
    Left = 1
    object Leaf_A: TLeaf
      Caption = 'A'
      OnClick = Leaf_AClick
    end
  end
end
)";
// An "inherited" block changes a component the base has already made, here Left from 1 to 2, while
// an "object" block adds a new one inside it. Leaf_New refers to Leaf_A, which occurs only in the
// base description.
const char derivedForm[] = R"(inherited DerivedForm: TDerivedForm
  Caption = 'Derived'
  inherited Box_Top: TBox
    Left = 2
    object Leaf_New: TLeaf
      Buddy = Leaf_A
    end
  end
end
)";
// Has to be defined before the resource entries, which point into its bytes: within one source
// file such objects are initialised in the order they are written. The picture is 3 x 2 with one
// red pixel at (1, 0), so size and content can both be recognised after reading.
const std::string dotPng = [] {
    TBitmap dot;
    dot.SetSize(3, 2);
    dot.SetPixel(1, 0, clRed);
    return dot.SaveToBytes();
}();
// The sizes of the two texts leave out the closing zero that a string literal carries, so the
// reader does not meet it as a character.
const TResourceEntry entries[] = {
    {"TestForm.dfm", reinterpret_cast<const unsigned char*>(baseForm), sizeof baseForm - 1},
    {"DerivedForm.dfm", reinterpret_cast<const unsigned char*>(derivedForm),
     sizeof derivedForm - 1},
    {"dot.png", reinterpret_cast<const unsigned char*>(dotPng.data()), dotPng.size()},
};
const TResourceRegistration registration(entries, std::size(entries));

class FormReader : public ::testing::Test {
protected:
    // Runs before every test, so the same classes are registered again and again. The root class
    // is left out because the root object is handed to the reader ready made.
    void SetUp() override {
        for (TClass c : {&TLeaf::StaticClass(), &TBox::StaticClass()})
            RegisterClass(c);
        loadedOrder.clear();
    }
    // A root with no description of its own, to read test texts into.
    TOwned<TTestForm> Blank() {
        // The constructor has already read the base description, so the form arrives with Box_Top
        // and Leaf_A. Freeing the first component until the count is zero removes them, and the
        // two fields must then be cleared by hand, as they would point to freed objects. Values
        // set on the form itself, such as Left 10, remain.
        TOwned<TTestForm> form(new TTestForm(nullptr));
        while (form->ComponentCount() > 0)
            form->Components(0)->Free();
        form->Box_Top = nullptr;
        form->Leaf_A = nullptr;
        loadedOrder.clear();
        return form;
    }
};

TEST_F(FormReader, ReadsEveryKindOfValueAndReadsBackTheSame) {
    auto form = Blank();
    // Covers the value syntax in one text. In strings, a doubled quote is one quote, #39 is a
    // character by its code, and a plus sign joins the next line. $FF is 255, and $0000FF is clRed
    // because red is the low byte of a TColor. The resource name is given once in quotes and once
    // bare, and both forms must load the same picture. The empty list and the empty set only have
    // to be accepted.
    ReadComponentText(form.get(), R"(object Rich: TTestForm
  Caption = 'It''s '#39'here'#13#10 +
    'and on'
  Left = -11
  Tag = $FF
  Down = True
  Kind = lkFancy
  Edges = [edLeft, edBottom]
  Color = clBtnFace
  Font.Height = -13
  Font.Name = 'Tahoma'
  Font.Color = $0000FF
  Font.Charset = ANSI_CHARSET
  Font.Style = [fsBold]
  Picture = 'dot.png'
  Glyph = dot.png
  Lines.Strings = (
    'first'
    'it''s'#9'second')
  OnKey = FormKey
  object Leaf_A: TLeaf
    Buddy = Rich
    Lines = ( )
    Edges = []
    OnClick = Leaf_AClick
  end
end)",
                      "rich.dfm");
    // The name in the text replaces the one the form got from its own description.
    EXPECT_EQ(form->Name(), "Rich");
    EXPECT_EQ(GetStrProp(form.get(), "Caption"), "It's 'here\r\nand on");
    EXPECT_EQ(GetOrdProp(form.get(), "Left"), -11);
    EXPECT_EQ(GetOrdProp(form.get(), "Tag"), 255);
    EXPECT_EQ(GetEnumProp(form.get(), "Down"), "True");
    EXPECT_EQ(GetEnumProp(form.get(), "Kind"), "lkFancy");
    EXPECT_EQ(form->Edges(), (TEdges{edLeft, edBottom}));
    EXPECT_EQ(GetOrdProp(form.get(), "Color"), clBtnFace);
    TObject* font = GetObjectProp(form.get(), "Font");
    EXPECT_EQ(GetOrdProp(font, "Height"), -13);
    EXPECT_EQ(GetStrProp(font, "Name"), "Tahoma");
    EXPECT_EQ(GetOrdProp(font, "Color"), clRed);
    EXPECT_EQ(GetOrdProp(font, "Charset"), ANSI_CHARSET);
    EXPECT_EQ(form->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(form->Picture()->Width(), 3);
    EXPECT_EQ(form->Picture()->Bitmap()->Pixel(1, 0), clRed);
    EXPECT_EQ(form->Glyph()->Height(), 2);
    EXPECT_EQ(form->Glyph()->Pixel(1, 0), clRed);
    // The lines are joined by a single line feed with none after the last, and #9 between two
    // quoted parts is a tab within one line.
    EXPECT_EQ(form->Lines()->Text(), "first\nit's\tsecond");
    ASSERT_NE(form->Leaf_A, nullptr);
    // A reference may name the root itself, not only one of its components.
    EXPECT_EQ(GetObjectProp(form->Leaf_A, "Buddy"), form.get());
    // Calling the event through the form shows that the method was bound to this instance and gets
    // its arguments: the key 13 ends up in Key.
    form->OnKey(form.get(), 13);
    EXPECT_EQ(form->Key, 13);
    form->Leaf_A->OnClick(form->Leaf_A);
    EXPECT_EQ(form->Clicked, form->Leaf_A);
}

// Owner and parent come apart here: Leaf_A stands inside Box_Top, which becomes its parent, but
// the form owns both. That is why the form's component list holds the nested ones as well.
TEST_F(FormReader, ChildrenAreOwnedByTheFormParentedByTheirBlockAndLoadedAfterTheTree) {
    auto form = Blank();
    ReadComponentText(form.get(), baseForm, "TestForm.dfm");
    ASSERT_NE(form->Box_Top, nullptr);
    ASSERT_NE(form->Leaf_A, nullptr);
    EXPECT_EQ(form->Leaf_A->Owner(), form.get());
    EXPECT_EQ(form->Box_Top->Owner(), form.get());
    EXPECT_EQ(form->Box_Top->GetParentComponent(), form.get());
    EXPECT_EQ(form->Leaf_A->GetParentComponent(), form->Box_Top);
    EXPECT_TRUE(form->Box_Top->SetWhileLoading);
    // Children report in the order they stand in the text, and the root comes last, after all of
    // them. Were Loaded() called as each block closed, Leaf_A would come before Box_Top.
    EXPECT_EQ(loadedOrder, (std::vector<std::string>{"Box_Top", "Leaf_A", "TestForm"}));
    for (TComponent* c :
         std::initializer_list<TComponent*>{form.get(), form->Box_Top, form->Leaf_A})
        EXPECT_FALSE(c->Loading()) << c->Name();
}

TEST_F(FormReader, DerivedFormReadsTheBaseDescriptionThenChangesAndAddsToIt) {
    TOwned<TDerivedForm> form(new TDerivedForm(nullptr));
    EXPECT_EQ(form->Name(), "DerivedForm");
    EXPECT_EQ(form->Caption(), "Derived");
    // The derived text says nothing of Left, so the base value of 10 has to survive, while Caption
    // and Box_Top's Left are overridden.
    EXPECT_EQ(form->Left(), 10);
    ASSERT_NE(form->Box_Top, nullptr);
    EXPECT_EQ(form->Box_Top->Left(), 2);
    // Three means that Box_Top was changed and not made a second time; the others are Leaf_A and
    // Leaf_New.
    EXPECT_EQ(form->ComponentCount(), 3);
    ASSERT_NE(form->Leaf_New, nullptr);
    EXPECT_EQ(form->Leaf_New->GetParentComponent(), form->Box_Top);
    EXPECT_EQ(form->Leaf_New->Buddy(), form->Leaf_A);
    // An event without a handler would throw when called, so this call shows that the base binding
    // outlived the second read. Passing null leaves Clicked at null.
    form->Leaf_A->OnClick(nullptr);
    EXPECT_EQ(form->Clicked, nullptr);
}

// The reference stands one line before the component it names, so the reader has to hold it back
// until the tree is complete.
TEST_F(FormReader, ComponentReferencesResolveAfterTheWholeTree) {
    auto form = Blank();
    ReadComponentText(form.get(), R"(object F: TTestForm
  Buddy = Leaf_A
  object Leaf_A: TLeaf
  end
end)",
                      "forward.dfm");
    EXPECT_EQ(form->Buddy(), form->Leaf_A);
}

// Uses the library's own controls instead of the test classes. ActiveControl names a control two
// blocks further in, which exists only once the tree has been read, and a dotted name reaches into
// the scroll bar object.
TEST_F(FormReader, ControlsTakeTheEnclosingBlockAsParent) {
    TOwned<TForm> form(new TForm(nullptr));
    ReadComponentText(form.get(), R"(object Probe: TForm
  Left = 399
  Color = clBtnFace
  ActiveControl = Inner
  object Outer: TScrollBox
    Width = 200
    AutoScroll = False
    VertScrollBar.Range = 132
    object Inner: TScrollBox
      Align = alTop
    end
  end
end)",
                      "controls.dfm");
    auto* outer = dynamic_cast<TScrollBox*>(form->FindComponent("Outer"));
    auto* inner = dynamic_cast<TScrollBox*>(form->FindComponent("Inner"));
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->Owner(), form.get());
    EXPECT_EQ(inner->Owner(), form.get());
    EXPECT_EQ(outer->Parent(), form.get());
    EXPECT_EQ(inner->Parent(), outer);
    EXPECT_EQ(outer->VertScrollBar()->Range(), 132);
    EXPECT_EQ(form->ActiveControl(), inner);
    EXPECT_EQ(form->Color(), clBtnFace);
    // Inner gives no width, so the match can only come from its alTop alignment within its parent.
    EXPECT_EQ(inner->Width(), outer->ClientWidth());
}

// Message is the whole expected text, with the description's name and the line in brackets, so a
// changed wording or a wrong line both fail.
struct BadCase {
    const char* Text;
    const char* Message;
};

// Takes the parameter through the interface class because the fixture already derives from Test;
// deriving from TestWithParam too would bring in Test twice.
class FormReaderErrors : public FormReader, public ::testing::WithParamInterface<BadCase> {};

TEST_P(FormReaderErrors, NameTheDescriptionTheLineAndTheName) {
    auto form = Blank();
    try {
        ReadComponentText(form.get(), GetParam().Text, "bad.dfm");
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
    // A failed read may leave components on the form, but none of them, nor the form, may remain
    // in the loading state, or later size changes and events would stay suppressed.
    for (int i = 0; i < form->ComponentCount(); ++i)
        EXPECT_FALSE(form->Components(i)->Loading());
    EXPECT_FALSE(form->Loading());
}

INSTANTIATE_TEST_SUITE_P(
    , FormReaderErrors,
    ::testing::Values(
        BadCase{"object F: TTestForm\n  Colr = 1\nend",
                "bad.dfm(2): Property 'Colr' does not exist in TTestForm"},
        BadCase{"object F: TTestForm\n  Font.Hieght = 1\nend",
                "bad.dfm(2): Property 'Hieght' does not exist in TFont"},
        BadCase{"object F: TTestForm\n  Left.Height = 1\nend",
                "bad.dfm(2): Property Left of TTestForm is not an object"},
        BadCase{"object F: TTestForm\n  Left = '1'\nend",
                "bad.dfm(2): Property Left of TTestForm takes a number, not a string"},
        BadCase{"object F: TTestForm\n  Caption = Hello\nend",
                "bad.dfm(2): Property Caption of TTestForm takes a string, not an identifier"},
        BadCase{"object F: TTestForm\n  Kind = lkPlian\nend",
                "bad.dfm(2): Invalid value 'lkPlian' for property Kind of TTestForm"},
        BadCase{"object F: TTestForm\n  Down = 1\nend",
                "bad.dfm(2): Property Down of TTestForm takes an identifier, not a number"},
        BadCase{"object F: TTestForm\n  Edges = [edLeft, edMiddle]\nend",
                "bad.dfm(2): Invalid value 'edMiddle' for property Edges of TTestForm"},
        BadCase{"object F: TTestForm\n  OnClick = NoSuchClick\nend",
                "bad.dfm(2): Method 'NoSuchClick' does not exist in TTestForm"},
        BadCase{"object F: TTestForm\n  OnClick = FormKey\nend",
                "bad.dfm(2): Method FormKey of TTestForm does not fit event OnClick of TTestForm"},
        BadCase{"object F: TTestForm\n  Picture = 'missing.png'\nend",
                "bad.dfm(2): Resource missing.png not found"},
        BadCase{"object F: TTestForm\n  Font = 'dot.png'\nend",
                "bad.dfm(2): A TFont cannot be read from resource dot.png"},
        BadCase{"object F: TTestForm\n  Color = clBtnFce\nend",
                "bad.dfm(2): Invalid value 'clBtnFce' for property Color of TTestForm"},
        BadCase{"object F: TTestForm\n  Lines = 'dot.png'\nend",
                "bad.dfm(2): The items of a TStringList take a string list, not a string"},
        BadCase{"object F: TTestForm\n  Picture = ( 'a' )\nend",
                "bad.dfm(2): Property Picture of TTestForm takes the name of an embedded file, not "
                "a string list"},
        BadCase{"object F: TTestForm\n  Lines.Strings = ( 'a' 1 )\nend",
                "bad.dfm(2): Expected a string or ')' but found number 1"},
        BadCase{"object F: TTestForm\n  Buddy = Nobody\nend",
                "bad.dfm(2): Component 'Nobody' for property Buddy of TTestForm not found"},
        BadCase{"object F: TTestForm\n  object Leaf_A: TBox\n  end\n  object Box_Top: TLeaf\n  "
                "end\nend",
                "bad.dfm(4): Field Box_Top of TTestForm cannot hold a TLeaf"},
        BadCase{"object F: TTestForm\n  inherited Leaf_X: TLeaf\n  end\nend",
                "bad.dfm(2): Inherited component Leaf_X not found"},
        BadCase{"object F: TTestForm\n  object A: TLeaf\n  end\n  object a: TLeaf\n  end\nend",
                "bad.dfm(4): A component named a already exists"},
        BadCase{"object F: TBox\nend",
                "bad.dfm(1): Description of TBox cannot be read into a TTestForm"},
        BadCase{"object F: TTestForm\n  Left = 1\n",
                "bad.dfm(3): Expected a property, 'object' or 'end' but found end of text"},
        BadCase{"object F: TTestForm\n  Caption = 'open\nend", "bad.dfm(2): Unterminated string"},
        BadCase{"object F: TTestForm\n  Data = {\n  0A0B}\nend",
                "bad.dfm(2): Binary property data is not supported"},
        BadCase{"object F: TTestForm\n  object A: TLeaf\n  end\n  Left = 1\nend",
                "bad.dfm(4): Property Left after a child object"},
        BadCase{"object F TTestForm\nend", "bad.dfm(1): Expected ':' but found 'TTestForm'"},
        BadCase{"object F: TTestForm\n  Left = 12px\nend", "bad.dfm(2): Invalid number"}));

TEST_F(FormReader, UnknownClassIsClassNotFoundWithTheLine) {
    auto form = Blank();
    try {
        ReadComponentText(form.get(), "object F: TTestForm\n\n  object P: TPanle\n  end\nend",
                          "bad.dfm");
        FAIL() << "no error";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), "bad.dfm(3): Class TPanle not found");
    }
}

// `levels` blocks nested one in another, one line each, closed on the last line.
std::string NestedBlocks(int levels) {
    // Block number i stands on line i + 1, so a limit of n levels is first broken on line n + 1.
    // The closing words share one last line and do not disturb that count.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "object B" + std::to_string(i) + ": TLeaf\n";
    for (int i = 0; i < levels; ++i)
        text += "end ";
    return text;
}

TEST(FormParser, NestingUpToTheLimitReadsDeeperIsAReadErrorAtTheFirstBlockTooDeep) {
    EXPECT_NO_THROW(ParseFormText(NestedBlocks(MaxFormNesting), "deep.dfm"));
    // The message names the first block beyond the limit, so it is the same however much deeper
    // the text goes on.
    const std::string tooDeep = "deep.dfm(" + std::to_string(MaxFormNesting + 1) +
                                "): Objects nested deeper than " + std::to_string(MaxFormNesting) +
                                " levels";
    // One level too many tests the edge of the limit. Ten thousand must end in the same error at
    // the same line, where a parser that first went all the way down could run out of stack.
    for (int levels : {MaxFormNesting + 1, 10000}) {
        try {
            ParseFormText(NestedBlocks(levels), "deep.dfm");
            // Records the failure without leaving the test, so the second depth is still tried.
            ADD_FAILURE() << "no error at " << levels << " levels";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), tooDeep);
        }
    }
}

} // namespace
