/*
 * Checks the string list: its comma and line text forms, bounds errors, lookup, sorting, name and
 * value pairs, change events and copying. Tests load a list item by item or from text, then
 * compare its whole content as a vector, so order and empty items count as well. The comma text
 * cases are tables, read in both directions by the two tests that use them.
 */
#include "Classes.h"
#include "StringList.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

using Items = std::vector<std::string>;

// Copies the items out so that a failed comparison prints the whole content rather than one
// differing item.
Items ItemsOf(const TStrings& list) {
    Items items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list[i]);
    return items;
}

void Fill(TStrings& list, const Items& items) {
    for (const std::string& s : items)
        list.Add(s);
}

// One list and its comma text. The writing test goes from items to text and back; the reading test
// goes from text to items only, as several texts can give the same items.
struct CommaCase {
    Items items;
    std::string text;
};

TEST(CommaText, WritesQuotesOnlyWhereAnItemWouldSplit) {
    // A lone empty item is written as a pair of quotes, since empty text already stands for an
    // empty list. Between commas an empty item needs no quotes.
    const CommaCase cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a", "b"}, "a,b"},
        {{"Data Tools", "x"}, "\"Data Tools\",x"},
        {{"a,b"}, "\"a,b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"a", "", "b"}, "a,,b"},
        {{"a", ""}, "a,"},
        {{"it's"}, "it's"},
    };
    for (const CommaCase& c : cases) {
        TStringList list;
        Fill(list, c.items);
        EXPECT_EQ(list.CommaText(), c.text);
        TStringList back;
        // Reading the text back must restore exactly the items it was written from.
        back.SetCommaText(list.CommaText());
        EXPECT_EQ(ItemsOf(back), c.items) << c.text;
    }
}

TEST(CommaText, ReadsBlanksQuotesAndCommas) {
    // Blanks separate items as commas do, and blanks around a comma add nothing. A closing quote
    // ends its item even with no separator after it, and an unclosed one runs to the end. A final
    // comma yields an empty last item, but not when a blank follows it.
    const CommaCase cases[] = {
        {{}, ""},
        {{}, "   "},
        {{"a", "b"}, "a b"},
        {{"a", "", "b"}, "a,,b"},
        {{"Data Tools", "x"}, "\"Data Tools\",x"},
        {{"a", "b"}, "  a ,  b  "},
        {{"a", ""}, "a,"},
        {{"a"}, "a, "},
        {{"", "a"}, ",a"},
        {{"x\"y"}, "\"x\"\"y\""},
        {{"open, to end"}, "\"open, to end"},
        {{"ab", "cd"}, "\"ab\"cd"},
        {{"a", "b"}, "a\tb"},
    };
    for (const CommaCase& c : cases) {
        TStringList list;
        // An earlier item shows that SetCommaText replaces the content, even when the text is
        // empty.
        list.Add("old");
        list.SetCommaText(c.text);
        EXPECT_EQ(ItemsOf(list), c.items) << "\"" << c.text << "\"";
    }
}

TEST(StringList, IndexOutOfBoundsRaisesListError) {
    TStringList list;
    list.Add("a");
    try {
        list.Strings(1);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (1)");
    }
    EXPECT_THROW(list.Delete(-1), EListError);
    // With one item, Insert accepts 0 and 1; index 1 equals the count and appends, while 2 is out
    // of range.
    EXPECT_THROW(list.Insert(2, "x"), EListError);
    list.Insert(1, "b");
    list.Insert(0, "c");
    EXPECT_EQ(ItemsOf(list), (Items{"c", "a", "b"}));
}

TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
    TStringList list;
    Fill(list, {"Alpha", "beta"});
    EXPECT_EQ(list.IndexOf("BETA"), 1);
    EXPECT_EQ(list.IndexOf("gamma"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("BETA"), -1);
    EXPECT_EQ(list.IndexOf("beta"), 1);
}

TEST(StringList, SortedListPlacesItemsWithoutRegardToCase) {
    TStringList list;
    Fill(list, {"pear", "Apple", "banana"});
    list.SetSorted(true);
    EXPECT_EQ(ItemsOf(list), (Items{"Apple", "banana", "pear"}));
    // Add returns where the item landed: "Cherry" goes after "Apple" and "banana", so 2.
    EXPECT_EQ(list.Add("Cherry"), 2);
    EXPECT_EQ(list.Add("apple"), 1); // after its equal, in the order of adding
    EXPECT_EQ(ItemsOf(list), (Items{"Apple", "apple", "banana", "Cherry", "pear"}));
    // A sorted list chooses positions itself, so writing at a given index is refused, even at
    // index 0.
    EXPECT_THROW(list.Insert(0, "x"), EListError);
    EXPECT_THROW(list.SetStrings(0, "x"), EListError);
    // Set as a whole, the items land where adding them one by one would put them.
    list.SetCommaText("pear,apple,Cherry,Apple");
    // The two spellings of "apple" compare equal and keep the order they had in the text.
    EXPECT_EQ(ItemsOf(list), (Items{"apple", "Apple", "Cherry", "pear"}));
    list.SetText("b\nB\na");
    EXPECT_EQ(ItemsOf(list), (Items{"a", "b", "B"}));
}

TEST(StringList, NamesAndValues) {
    TStringList list;
    // Only the first equals sign splits, so "Eq=a=b" has the value "a=b". An item without one has
    // neither name nor value and is not found by name.
    Fill(list, {"Plain", "Key=Value", "Eq=a=b", "=anon"});
    EXPECT_EQ(list.Names(0), "");
    EXPECT_EQ(list.ValueFromIndex(0), "");
    EXPECT_EQ(list.Names(1), "Key");
    EXPECT_EQ(list.ValueFromIndex(2), "a=b");
    EXPECT_EQ(list.IndexOfName("key"), 1);
    EXPECT_EQ(list.IndexOfName("Plain"), -1);
    EXPECT_EQ(list.Values("EQ"), "a=b");
    EXPECT_EQ(list.Values("missing"), "");

    // The name is matched without regard to case, but the item is rewritten with the spelling
    // passed in. An unknown name is appended, and an empty value removes the item.
    list.SetValues("key", "New");
    list.SetValues("Added", "1");
    list.SetValues("Eq", "");
    EXPECT_EQ(ItemsOf(list), (Items{"Plain", "key=New", "=anon", "Added=1"}));
}

TEST(StringList, TextSplitsAnyLineEndAndJoinsWithLineFeed) {
    TStringList list;
    // A carriage return with its line feed counts as one line end. The empty line is kept as an
    // item, while the final line end does not start another.
    list.SetText("a\r\nb\nc\rd\r\n\r\ne\n");
    EXPECT_EQ(ItemsOf(list), (Items{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(list.Text(), "a\nb\nc\nd\n\ne");
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, UpdateBatchNotifiesOnce) {
    TStringList list;
    int changing = 0, changed = 0;
    list.OnChanging = [&](TObject*) { ++changing; };
    list.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changed;
    };
    list.Add("a");
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 1);

    list.BeginUpdate();
    // Two changes inside the batch: OnChanging runs once, and OnChange waits for EndUpdate.
    list.SetCommaText("x,y,z");
    list.Delete(0);
    EXPECT_EQ(changed, 1);
    list.EndUpdate();
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changed, 2);

    // A batch without changes raises no OnChange. Next, the list holds y,z, so setting item 0 to
    // "y" changes nothing either.
    list.BeginUpdate();
    list.EndUpdate();
    list.SetStrings(0, "y"); // unchanged value
    EXPECT_EQ(changed, 2);
}

TEST(StringList, AssignCopiesItemsAndRejectsOtherClasses) {
    TStringList source, dest;
    Fill(source, {"a", "b"});
    dest.Add("old");
    dest.Assign(&source);
    EXPECT_EQ(ItemsOf(dest), (Items{"a", "b"}));
    TPersistent other;
    // A plain TPersistent has no strings to copy, so Assign raises instead of leaving the list
    // silently as it was.
    EXPECT_THROW(dest.Assign(&other), EConvertError);
    EXPECT_EQ(dest.ClassName(), "TStringList");
}

} // namespace
