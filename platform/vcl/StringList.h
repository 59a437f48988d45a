// Lists of strings: TStrings, the abstract list that controls subclass to hold their items,
// and TStringList, the list that keeps its items itself.
#pragma once

#include "Classes.h"

#include <functional>
#include <string>
#include <vector>

namespace vcl {

class TStrings : public TPersistent {
    VCL_DECLARE_CLASS(TStrings, TPersistent)
public:
    int Count() const { return GetCount(); }
    // EListError "List index out of bounds (N)" outside 0 .. Count() - 1.
    const std::string& Strings(int index) const;
    // EListError on a sorted list, whose order the items decide.
    void SetStrings(int index, const std::string& s);
    const std::string& operator[](int index) const { return Strings(index); }

    // Appends, or on a sorted list inserts at the item's sorted place; returns the index.
    int Add(const std::string& s);
    // EListError on a sorted list; `index` may be Count() to append.
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    void AddStrings(const TStrings* strings);
    // Without regard to case unless CaseSensitive(); -1 when absent.
    int IndexOf(const std::string& s) const;

    // Items of the form name=value: the name is the part before the first equals sign.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    int IndexOfName(const std::string& name) const;
    // The value of the first item named `name`, or "".
    std::string Values(const std::string& name) const;
    // Replaces the value of the item named `name` or adds "name=value"; an empty value
    // deletes the item.
    void SetValues(const std::string& name, const std::string& value);

    // The items joined by "\n"; SetText splits at CRLF, LF or CR (a final line end adds no
    // empty item).
    std::string Text() const;
    void SetText(const std::string& text);
    // Items joined by commas, quoted where a blank, control character, comma or double quote
    // would otherwise split or end them.
    std::string CommaText() const;
    void SetCommaText(const std::string& text);

    bool Sorted() const { return FSorted; }
    // Turning sorting on sorts the items (stable, without regard to case unless
    // CaseSensitive()).
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);

    // Changes between BeginUpdate and the matching EndUpdate notify once, at the end.
    void BeginUpdate();
    void EndUpdate();

    void Assign(const TPersistent* source) override;

    // OnChanging runs before the first change of a batch, OnChange after its end.
    std::function<void(TObject*)> OnChange;
    std::function<void(TObject*)> OnChanging;

protected:
    // The storage a subclass provides; indices are checked before these are called.
    virtual const std::string& Get(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual void Put(int index, const std::string& s);
    virtual void InsertItem(int index, const std::string& s) = 0;
    virtual void DeleteItem(int index) = 0;
    virtual void ClearItems() = 0;

    // Bracket every change of the storage; they notify unless an update is open.
    void Changing();
    void Changed();

private:
    // Replaces every item with these, each where Add would place it, as one change: a sorted
    // list sorts them once instead of finding each one's place among the others.
    void SetItems(std::vector<std::string> items);
    void CheckIndex(int index, int count) const;
    int CompareStrings(const std::string& a, const std::string& b) const;
    int SortedPlace(const std::string& s) const;
    void Sort();

    bool FSorted = false;
    bool FCaseSensitive = false;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

class TStringList : public TStrings {
    VCL_DECLARE_CLASS(TStringList, TStrings)
public:
    TStringList() = default;

protected:
    const std::string& Get(int index) const override { return FItems[index]; }
    int GetCount() const override { return static_cast<int>(FItems.size()); }
    void Put(int index, const std::string& s) override { FItems[index] = s; }
    void InsertItem(int index, const std::string& s) override;
    void DeleteItem(int index) override { FItems.erase(FItems.begin() + index); }
    void ClearItems() override { FItems.clear(); }

private:
    std::vector<std::string> FItems;
};

} // namespace vcl
