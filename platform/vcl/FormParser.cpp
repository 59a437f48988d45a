#include "FormParser.h"

#include "SysUtils.h"

#include <cctype>

namespace vcl {

std::string FormErrorPrefix(const std::string& descriptionName, int line) {
    return descriptionName + "(" + std::to_string(line) + "): ";
}

namespace {

enum class TTokenKind { End, Ident, Integer, String, Symbol };

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    std::string Text; // Ident, String; the character of a Symbol
    int64_t Int = 0;
    int Line = 1;
};

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Splits a description into tokens, each with the line it starts on.
class TLexer {
public:
    TLexer(std::string_view text, const std::string& name) : FText(text), FName(name) {}

    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw EReadError(FormErrorPrefix(FName, line) + message);
    }

    TToken Next() {
        SkipBlanks();
        TToken t;
        t.Line = FLine;
        if (FPos >= FText.size()) return t;
        const char c = FText[FPos];
        if (IsIdentStart(c)) {
            t.Kind = TTokenKind::Ident;
            while (FPos < FText.size() && IsIdentChar(FText[FPos]))
                t.Text += FText[FPos++];
        } else if (IsDigit(c) || c == '$' ||
                   (c == '-' && FPos + 1 < FText.size() &&
                    (IsDigit(FText[FPos + 1]) || FText[FPos + 1] == '$'))) {
            t.Kind = TTokenKind::Integer;
            t.Int = ReadInteger();
        } else if (c == '\'' || c == '#') {
            t.Kind = TTokenKind::String;
            t.Text = ReadString();
        } else if (c == '{') {
            Fail(FLine, "Binary property data is not supported");
        } else {
            t.Kind = TTokenKind::Symbol;
            t.Text = std::string(1, c);
            ++FPos;
        }
        return t;
    }

private:
    void SkipBlanks() {
        while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos]))) {
            if (FText[FPos] == '\n') ++FLine;
            ++FPos;
        }
    }

    // Decimal digits, or hexadecimal ones after a '$'.
    int64_t ReadDigits() {
        const bool hex = FText[FPos] == '$';
        if (hex) ++FPos;
        const size_t start = FPos;
        int64_t value = 0;
        while (FPos < FText.size() && (hex ? IsHexDigit(FText[FPos]) : IsDigit(FText[FPos]))) {
            const char d = FText[FPos++];
            const int digit = IsDigit(d) ? d - '0' : (std::tolower(d) - 'a' + 10);
            if (value > (INT64_MAX - digit) / (hex ? 16 : 10)) Fail(FLine, "Number out of range");
            value = value * (hex ? 16 : 10) + digit;
        }
        if (FPos == start) Fail(FLine, "Invalid number");
        return value;
    }

    int64_t ReadInteger() {
        const bool negative = FText[FPos] == '-';
        if (negative) ++FPos;
        const int64_t value = ReadDigits();
        if (FPos < FText.size() && (IsIdentChar(FText[FPos]) || FText[FPos] == '.'))
            Fail(FLine, "Invalid number");
        return negative ? -value : value;
    }

    // Quoted pieces ('' is a quote) and #NN character codes, joined: 'a'#13#10'b'.
    std::string ReadString() {
        std::string s;
        while (FPos < FText.size() && (FText[FPos] == '\'' || FText[FPos] == '#')) {
            if (FText[FPos] == '#') {
                ++FPos;
                if (FPos >= FText.size() || !(IsDigit(FText[FPos]) || FText[FPos] == '$'))
                    Fail(FLine, "Invalid character code");
                const int64_t code = ReadDigits();
                if (code > 255)
                    Fail(FLine, "Character code " + std::to_string(code) + " out of range");
                s += static_cast<char>(code);
                continue;
            }
            ++FPos;
            for (;;) {
                if (FPos >= FText.size() || FText[FPos] == '\n') Fail(FLine, "Unterminated string");
                const char c = FText[FPos++];
                if (c != '\'') {
                    s += c;
                } else if (FPos < FText.size() && FText[FPos] == '\'') {
                    s += '\'';
                    ++FPos;
                } else {
                    break;
                }
            }
        }
        return s;
    }

    std::string_view FText;
    const std::string& FName;
    size_t FPos = 0;
    int FLine = 1;
};

bool IsWord(const TToken& t, const char* word) {
    return t.Kind == TTokenKind::Ident && SameText(t.Text, word);
}
bool IsSymbol(const TToken& t, char c) { return t.Kind == TTokenKind::Symbol && t.Text[0] == c; }
std::string Describe(const TToken& t) {
    switch (t.Kind) {
    case TTokenKind::End:
        return "end of text";
    case TTokenKind::Integer:
        return "number " + std::to_string(t.Int);
    case TTokenKind::String:
        return "string";
    default:
        return "'" + t.Text + "'";
    }
}

class TParser {
public:
    TParser(std::string_view text, const std::string& name) : FLexer(text, name) { Advance(); }

    TFormObject Root() {
        TFormObject root = Object();
        if (FToken.Kind != TTokenKind::End) Unexpected("end of text");
        return root;
    }

private:
    void Advance() { FToken = FLexer.Next(); }
    [[noreturn]] void Unexpected(const char* wanted) const {
        FLexer.Fail(FToken.Line,
                    std::string("Expected ") + wanted + " but found " + Describe(FToken));
    }
    std::string Ident(const char* wanted) {
        if (FToken.Kind != TTokenKind::Ident) Unexpected(wanted);
        std::string s = FToken.Text;
        Advance();
        return s;
    }
    void Symbol(char c) {
        if (!IsSymbol(FToken, c)) Unexpected((std::string("'") + c + "'").c_str());
        Advance();
    }

    // `object|inherited Name: TClass` properties children `end`
    TFormObject Object(int level = 1) {
        TFormObject obj;
        obj.Line = FToken.Line;
        if (level > MaxFormNesting)
            FLexer.Fail(FToken.Line,
                        "Objects nested deeper than " + std::to_string(MaxFormNesting) + " levels");
        if (IsWord(FToken, "inherited"))
            obj.Inherited = true;
        else if (!IsWord(FToken, "object"))
            Unexpected("'object' or 'inherited'");
        Advance();
        obj.Name = Ident("a component name");
        Symbol(':');
        obj.ClassName = Ident("a class name");
        while (!IsWord(FToken, "end")) {
            if (IsWord(FToken, "object") || IsWord(FToken, "inherited")) {
                obj.Children.push_back(Object(level + 1));
            } else if (FToken.Kind == TTokenKind::Ident) {
                if (!obj.Children.empty())
                    FLexer.Fail(FToken.Line, "Property " + FToken.Text + " after a child object");
                obj.Properties.push_back(Property());
            } else {
                Unexpected("a property, 'object' or 'end'");
            }
        }
        Advance();
        return obj;
    }

    TFormProperty Property() {
        TFormProperty p;
        p.Line = FToken.Line;
        p.Name = Ident("a property name");
        while (IsSymbol(FToken, '.')) {
            Advance();
            p.Name += "." + Ident("a property name");
        }
        Symbol('=');
        p.Value = Value();
        return p;
    }

    TFormValue Value() {
        TFormValue v;
        switch (FToken.Kind) {
        case TTokenKind::Integer:
            v.Int = FToken.Int;
            Advance();
            return v;
        case TTokenKind::String:
            v.Kind = TFormValueKind::String;
            v.Text = Strings();
            return v;
        case TTokenKind::Ident:
            v.Kind = TFormValueKind::Ident;
            v.Text = Ident("a value");
            while (IsSymbol(FToken, '.')) { // a qualified name: Form.Handler, Unit.Ident
                Advance();
                v.Text += "." + Ident("a name");
            }
            return v;
        default:
            break;
        }
        if (IsSymbol(FToken, '[')) {
            v.Kind = TFormValueKind::Set;
            Advance();
            while (!IsSymbol(FToken, ']')) {
                if (!v.Items.empty()) Symbol(',');
                v.Items.push_back(Ident("a set element"));
            }
            Advance();
        } else if (IsSymbol(FToken, '(')) {
            v.Kind = TFormValueKind::List;
            Advance();
            while (!IsSymbol(FToken, ')')) {
                if (FToken.Kind != TTokenKind::String) Unexpected("a string or ')'");
                v.Items.push_back(Strings());
            }
            Advance();
        } else if (IsSymbol(FToken, '<')) {
            FLexer.Fail(FToken.Line, "Collection items are not supported");
        } else {
            Unexpected("a value");
        }
        return v;
    }

    // A string, possibly continued with '+' on the next lines.
    std::string Strings() {
        std::string s = FToken.Text;
        Advance();
        while (IsSymbol(FToken, '+')) {
            Advance();
            if (FToken.Kind != TTokenKind::String) Unexpected("a string");
            s += FToken.Text;
            Advance();
        }
        return s;
    }

    TLexer FLexer;
    TToken FToken;
};

} // namespace

TFormObject ParseFormText(std::string_view text, const std::string& descriptionName) {
    return TParser(text, descriptionName).Root();
}

} // namespace vcl
