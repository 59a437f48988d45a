// The text form description format, parsed into a tree of blocks before anything is created,
// so that bad syntax changes nothing:
//
//   object Panel_Top: TPanel            (or `inherited Name: TClass` in a derived form)
//     Left = 0
//     Caption = 'It''s'#13#10'here'
//     Font.Height = -11
//     Options = [akLeft, akTop]
//     Items.Strings = ( 'a' 'b' )
//     OnClick = Panel_TopClick
//     object ...: ... end
//   end
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

enum class TFormValueKind { Integer, String, Ident, Set, List };

struct TFormValue {
    TFormValueKind Kind = TFormValueKind::Integer;
    int64_t Int = 0;
    std::string Text;               // String, Ident
    std::vector<std::string> Items; // Set: identifiers; List: strings
};

struct TFormProperty {
    std::string Name; // possibly dotted: "Font.Height"
    int Line = 0;
    TFormValue Value;
};

struct TFormObject {
    bool Inherited = false; // `inherited`: changes a component that exists
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TFormProperty> Properties; // in file order
    std::vector<TFormObject> Children;     // in file order, after the properties
};

// Blocks nested deeper than this (the root is level 1) are a read error, not a deep recursion.
inline constexpr int MaxFormNesting = 32;

// The root block of a description; EReadError "NAME(LINE): ..." on bad syntax.
TFormObject ParseFormText(std::string_view text, const std::string& descriptionName);

// "NAME(LINE): " — how every error of a description begins.
std::string FormErrorPrefix(const std::string& descriptionName, int line);

} // namespace vcl
