/*
 * Keeps an ordered list of strings, tells its owner about changes, and turns the list into lines,
 * comma text or name=value pairs and back. TStrings holds these rules and leaves the storing to a
 * few primitive calls, which TStringList carries out on its own items. An edit calls Changing,
 * alters the items and then calls Changed. Between BeginUpdate and EndUpdate, which nest, the
 * edits share one OnChanging at the first and one OnChange at the outermost end. A sorted list
 * chooses the place of each added string itself and refuses edits at a given index.
 */
#include "StringList.h"

#include "Published.h"

#include <algorithm>

namespace vcl {

namespace {

// Control characters count as blanks along with the space. The cast keeps bytes from 0x80 up, as
// in UTF-8 text, from being negative and passing as blanks where char is signed.
bool IsCommaTextBreak(char c) { return static_cast<unsigned char>(c) <= ' ' || c == ','; }

bool NeedsQuotes(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return IsCommaTextBreak(c) || c == '"'; });
}

std::string Quoted(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        // A quote inside the item is doubled, which ReadQuoted undoes: a"b is written as "a""b".
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

// Reads a quoted item starting at the quote at `pos`; leaves `pos` after the closing quote,
// or at the end of an unterminated one.
std::string ReadQuoted(const std::string& text, size_t& pos) {
    std::string item;
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != '"') {
            item += text[pos];
        } else if (pos + 1 < text.size() && text[pos + 1] == '"') {
            item += '"';
            // Moves onto the second quote of the pair; the loop then steps past it.
            ++pos;
        } else {
            ++pos;
            break;
        }
    }
    return item;
}

void SkipBlanks(const std::string& text, size_t& pos) {
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= ' ')
        ++pos;
}

} // namespace

const TClassInfo& TStrings::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStrings>("TStrings").Build();
    return info;
}

const TClassInfo& TStringList::StaticClass() {
    static const TClassInfo info = TClassBuilder<TStringList>("TStringList").Build();
    return info;
}

void TStrings::CheckIndex(int index, int count) const {
    // The caller passes the count, so that Insert can also allow the place just after the last
    // item.
    if (index < 0 || index >= count)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStrings::Strings(int index) const {
    CheckIndex(index, Count());
    return Get(index);
}

void TStrings::SetStrings(int index, const std::string& s) {
    if (FSorted) throw EListError("Operation not allowed on sorted list");
    CheckIndex(index, Count());
    // Setting the text an item already has raises no events.
    if (Get(index) == s) return;
    Changing();
    Put(index, s);
    Changed();
}

void TStrings::Put(int index, const std::string& s) {
    // Both steps fall between the caller's Changing and Changed, so the moment without the item is
    // not reported by itself.
    DeleteItem(index);
    InsertItem(index, s);
}

int TStrings::Add(const std::string& s) {
    // A sorted list places the string after its equals; otherwise it goes to the end. The index
    // returned is where it went.
    int index = FSorted ? SortedPlace(s) : Count();
    Changing();
    InsertItem(index, s);
    Changed();
    return index;
}

void TStrings::Insert(int index, const std::string& s) {
    if (FSorted) throw EListError("Operation not allowed on sorted list");
    CheckIndex(index, Count() + 1);
    Changing();
    InsertItem(index, s);
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index, Count());
    Changing();
    DeleteItem(index);
    Changed();
}

void TStrings::Clear() {
    if (Count() == 0) return;
    Changing();
    ClearItems();
    Changed();
}

void TStrings::AddStrings(const TStrings* strings) {
    // The additions are reported as one change, and none at all if the source is empty.
    BeginUpdate();
    for (int i = 0; i < strings->Count(); ++i)
        Add(strings->Get(i));
    EndUpdate();
}

int TStrings::CompareStrings(const std::string& a, const std::string& b) const {
    return FCaseSensitive ? a.compare(b) : CompareText(a, b);
}

int TStrings::IndexOf(const std::string& s) const {
    // Searches from the front even in a sorted list, so the first of several equal strings is
    // found.
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), s) == 0) return i;
    return -1;
}

std::string TStrings::Names(int index) const {
    const std::string& s = Strings(index);
    // Only the first equals sign divides: "a=b=c" has the name "a" and the value "b=c". A string
    // without one has an empty name.
    size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const {
    const std::string& s = Strings(index);
    size_t eq = s.find('=');
    return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = Get(i);
        size_t eq = s.find('=');
        // Strings without an equals sign are passed over, so they do not match an empty name
        // either.
        if (eq != std::string::npos && CompareStrings(s.substr(0, eq), name) == 0) return i;
    }
    return -1;
}

std::string TStrings::Values(const std::string& name) const {
    int index = IndexOfName(name);
    // A missing name and a name with nothing after its equals sign both give an empty string.
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValues(const std::string& name, const std::string& value) {
    int index = IndexOfName(name);
    if (value.empty()) {
        // An empty value removes the entry; if there is none, nothing happens.
        if (index >= 0) Delete(index);
    } else if (index < 0) {
        Add(name + "=" + value);
    } else if (FSorted) {
        // The new text may sort elsewhere.
        BeginUpdate();
        Delete(index);
        Add(name + "=" + value);
        EndUpdate();
    } else {
        SetStrings(index, name + "=" + value);
    }
}

std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) text += '\n';
        text += Get(i);
    }
    return text;
}

void TStrings::SetText(const std::string& text) {
    std::vector<std::string> items;
    size_t pos = 0;
    while (pos < text.size()) {
        // A line may end in CR, LF or both. "a\r\n\r\nb" gives "a", an empty line and "b", while a
        // break at the very end adds no further line.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        items.push_back(text.substr(pos, end - pos));
        bool crlf = text.compare(end, 2, "\r\n") == 0;
        // At the last line without a break, pos goes one past the size, which ends the loop.
        pos = end + (crlf ? 2 : 1);
    }
    SetItems(std::move(items));
}

std::string TStrings::CommaText() const {
    // A single empty string would otherwise be written as nothing, which reads back as an empty
    // list.
    if (Count() == 1 && Get(0).empty()) return "\"\"";
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) text += ',';
        text += NeedsQuotes(Get(i)) ? Quoted(Get(i)) : Get(i);
    }
    return text;
}

void TStrings::SetCommaText(const std::string& text) {
    std::vector<std::string> items;
    size_t pos = 0;
    SkipBlanks(text, pos);
    while (pos < text.size()) {
        if (text[pos] == '"') {
            items.push_back(ReadQuoted(text, pos));
        } else {
            size_t start = pos;
            // Blanks divide items as commas do: "a b,c" gives three. Text with blanks inside an
            // item needs quotes.
            while (pos < text.size() && !IsCommaTextBreak(text[pos]))
                ++pos;
            items.push_back(text.substr(start, pos - start));
        }
        SkipBlanks(text, pos);
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
            // A comma that ends the text still has an empty item after it: "a," gives "a" and an
            // empty string.
            if (pos == text.size()) items.emplace_back();
            SkipBlanks(text, pos);
        }
    }
    SetItems(std::move(items));
}

void TStrings::SetItems(std::vector<std::string> items) {
    // Clearing and filling count as one change; replacing an empty list by an empty one raises no
    // event.
    BeginUpdate();
    Clear();
    if (FSorted)
        std::stable_sort(items.begin(), items.end(),
                         [this](const auto& a, const auto& b) { return CompareStrings(a, b) < 0; });
    if (!items.empty()) {
        Changing();
        for (size_t i = 0; i < items.size(); ++i)
            InsertItem(static_cast<int>(i), items[i]);
        // Inside the update this raises nothing; EndUpdate reports the change if no outer update
        // is open.
        Changed();
    }
    EndUpdate();
}

int TStrings::SortedPlace(const std::string& s) const {
    int lo = 0, hi = Count();
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        // Equal strings send the search to the right, so a new one lands after them: in a, b, b, c
        // the string b gets 3, by way of mid 2 and then 3.
        if (CompareStrings(Get(mid), s) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void TStrings::Sort() {
    std::vector<std::string> items;
    for (int i = 0; i < Count(); ++i)
        items.push_back(Get(i));
    std::vector<std::string> sorted = items;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [this](const std::string& a, const std::string& b) { return CompareStrings(a, b) < 0; });
    // A list already in order raises no events. Equal strings keep their order, so sorting again
    // changes nothing.
    if (sorted == items) return;
    Changing();
    ClearItems();
    for (size_t i = 0; i < sorted.size(); ++i)
        InsertItem(static_cast<int>(i), sorted[i]);
    Changed();
}

void TStrings::SetSorted(bool sorted) {
    if (FSorted == sorted) return;
    FSorted = sorted;
    // Turning sorting off leaves the items in their present order.
    if (sorted) Sort();
}

void TStrings::SetCaseSensitive(bool caseSensitive) {
    if (FCaseSensitive == caseSensitive) return;
    FCaseSensitive = caseSensitive;
    // The comparison has changed, so the items must be ordered by it again, or SortedPlace would
    // search a list out of order.
    if (FSorted) Sort();
}

void TStrings::BeginUpdate() { ++FUpdateCount; }

void TStrings::EndUpdate() {
    // An EndUpdate without its BeginUpdate is ignored, and an update in which nothing changed ends
    // silently.
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FChangedInUpdate) return;
    // Cleared before the call, so that an update begun by the handler starts with no change
    // recorded.
    FChangedInUpdate = false;
    if (OnChange) OnChange(this);
}

void TStrings::Changing() {
    if (FUpdateCount > 0 && FChangedInUpdate) return;
    // Remembers the change for EndUpdate and keeps later edits of the same update from raising
    // OnChanging again.
    if (FUpdateCount > 0) FChangedInUpdate = true;
    if (OnChanging) OnChanging(this);
}

void TStrings::Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange(this);
}

void TStrings::Assign(const TPersistent* source) {
    // The cast gives null for any other kind of source, and for null itself; the inherited Assign
    // then deals with it.
    auto* strings = dynamic_cast<const TStrings*>(source);
    if (!strings) {
        inherited::Assign(source);
        return;
    }
    // Clearing the list would also empty the source if they were the same.
    if (strings == this) return;
    BeginUpdate();
    Clear();
    // Only the strings are taken over; this list keeps its own sorting, which Add applies to each.
    AddStrings(strings);
    EndUpdate();
}

void TStringList::InsertItem(int index, const std::string& s) {
    // An index equal to the size appends. The range is not checked here, so the callers must have
    // settled it.
    FItems.insert(FItems.begin() + index, s);
}

} // namespace vcl
