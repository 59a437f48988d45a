/*
 * Turns words into a notification that can be sent to a listener later. Parsing finds the
 * operation in a table, checks the number of arguments and calls the row's maker, which converts
 * flags and codes at once and returns a closure holding them. A design notification's closure also
 * holds a subject, which looks up the designer and the component when it is sent. Unknown
 * operations, wrong counts and bad values therefore throw while parsing, before a listener hears
 * anything.
 */
#include "ide/RawNotification.h"

#include "ide/Designers.h"
#include "ide/Project.h"

#include "SysUtils.h"

#include <memory>

namespace ide {

namespace {

using TWords = std::vector<std::string>;

// The match is exact, so "True" or "1" throws instead of counting as false.
bool Flag(const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    throw vcl::EConvertError("'" + word + "' is not true or false");
}

toolsapi::TOTAFileNotification FileCode(const std::string& word) {
    // A negative result means the word is no identifier, and it is then read as a number. 255 is
    // cast as it is, whether or not the enumeration declares it; 256 throws.
    const int named = EnumInfo(toolsapi::TOTAFileNotification{}).ValueOf(word);
    if (named >= 0) return static_cast<toolsapi::TOTAFileNotification>(named);
    int64_t code = 0;
    if (!vcl::TryStrToInt(word, code) || code < 0 || code > 255)
        throw vcl::EConvertError("'" + word + "' is no file notification code");
    return static_cast<toolsapi::TOTAFileNotification>(code);
}

// The designer and item a design notification names, found when it is sent.
class TDesignSubject {
public:
    TDesignSubject(const TDesigners& designers, std::string root, std::string item)
        : FDesigners(designers), FOwnDesigner(std::make_shared<TFormDesigner>(root)),
          FRoot(std::move(root)), FItemName(std::move(item)) {}

    // Looked up again at each call, so a designer opened or closed between parsing and sending is
    // taken into account.
    TFormDesigner* Designer() const {
        TFormDesigner* open = FDesigners.Named(FRoot);
        return open ? open : FOwnDesigner.get();
    }
    // Searches the form of whichever designer Designer() gives now. If the name is not found
    // there, a component is made on the first need and reused by later sends. Only ItemDeleted and
    // ItemInserted come here, and both require a NAME.
    vcl::TComponent* Item() {
        if (vcl::TComponent* item = Designer()->Root()->FindComponent(FItemName)) return item;
        if (!FOwnItem) {
            // The component has no owner to free it, so the shared pointer does, through its
            // deleter.
            FOwnItem.reset(new vcl::TComponent(nullptr), vcl::TFreeDeleter());
            FOwnItem->SetName(FItemName);
        }
        return FOwnItem.get();
    }

private:
    // A reference, so the TDesigners given to the parser must outlive the notification.
    const TDesigners& FDesigners;
    // Must stay declared before FRoot: members are built in declaration order, and the constructor
    // reads root for this one before moving it into FRoot.
    std::shared_ptr<TFormDesigner> FOwnDesigner;
    std::string FRoot;
    std::string FItemName;
    std::shared_ptr<vcl::TComponent> FOwnItem;
};

// One row of the table. The counts leave out the operation's name and are checked before Make
// runs, so a maker may read its first MinArgs arguments without a test.
struct TOperation {
    const char* Name;
    const char* Arguments;
    size_t MinArgs;
    size_t MaxArgs;
    TRawNotification (*Make)(const TWords& args, const TDesigners& designers);
};

// Needs at least one argument, the ROOT. A second word is stored as the item's name even where it
// is a flag, as in DesignerOpened; that does no harm because those closures never ask for the
// item.
template <class F>
TRawNotification Design(const TDesigners& designers, const TWords& args, F tell) {
    // Shared because std::function may copy the closure; the copies then use the same subject,
    // with its one designer and component.
    auto subject = std::make_shared<TDesignSubject>(designers, args[0],
                                                    args.size() > 1 ? args[1] : std::string());
    return {[subject, tell](toolsapi::IDesignNotification& listener) { tell(listener, *subject); },
            nullptr};
}

TRawNotification IdeNotification(std::function<void(toolsapi::IOTAIDENotifier&)> tell) {
    return {nullptr, std::move(tell)};
}

// Tells only the notifiers that answer the newer interface.
TRawNotification Newer(std::function<void(toolsapi::IOTAIDENotifier50&)> tell) {
    return IdeNotification([tell](toolsapi::IOTAIDENotifier& notifier) {
        toolsapi::TServiceRef<toolsapi::IOTAIDENotifier50> newer;
        // A notifier without the interface is passed over silently; the older form is not sent in
        // its place.
        if (toolsapi::Supports(&notifier, newer)) tell(*newer.Get());
    });
}

// A missing flag counts as false, but one that is given must still be a valid boolean.
bool OptionalFlag(const TWords& args, size_t index) {
    return args.size() > index && Flag(args[index]);
}

const std::vector<TOperation>& Operations() {
    using S = TDesignSubject;
    using N = toolsapi::IDesignNotification;
    static const std::vector<TOperation> operations = {
        {"ItemDeleted", "ROOT NAME", 2, 2,
         [](const TWords& a, const TDesigners& d) {
             return Design(d, a, [](N& l, S& s) { l.ItemDeleted(s.Designer(), s.Item()); });
         }},
        {"ItemInserted", "ROOT NAME", 2, 2,
         [](const TWords& a, const TDesigners& d) {
             return Design(d, a, [](N& l, S& s) { l.ItemInserted(s.Designer(), s.Item()); });
         }},
        {"ItemsModified", "ROOT", 1, 1,
         [](const TWords& a, const TDesigners& d) {
             return Design(d, a, [](N& l, S& s) { l.ItemsModified(s.Designer()); });
         }},
        {"SelectionChanged", "ROOT", 1, 1,
         [](const TWords& a, const TDesigners& d) {
             return Design(d, a, [](N& l, S& s) {
                 l.SelectionChanged(s.Designer(), &s.Designer()->Selection());
             });
         }},
        {"DesignerOpened", "ROOT [RESURRECTING]", 1, 2,
         [](const TWords& a, const TDesigners& d) {
             const bool flag = OptionalFlag(a, 1);
             return Design(d, a, [flag](N& l, S& s) { l.DesignerOpened(s.Designer(), flag); });
         }},
        {"DesignerClosed", "ROOT [GOINGDORMANT]", 1, 2,
         [](const TWords& a, const TDesigners& d) {
             const bool flag = OptionalFlag(a, 1);
             return Design(d, a, [flag](N& l, S& s) { l.DesignerClosed(s.Designer(), flag); });
         }},
        {"AfterSave", "", 0, 0,
         [](const TWords&, const TDesigners&) {
             return IdeNotification([](toolsapi::IOTAIDENotifier& n) { n.AfterSave(); });
         }},
        {"BeforeSave", "", 0, 0,
         [](const TWords&, const TDesigners&) {
             return IdeNotification([](toolsapi::IOTAIDENotifier& n) { n.BeforeSave(); });
         }},
        {"Destroyed", "", 0, 0,
         [](const TWords&, const TDesigners&) {
             return IdeNotification([](toolsapi::IOTAIDENotifier& n) { n.Destroyed(); });
         }},
        {"Modified", "", 0, 0,
         [](const TWords&, const TDesigners&) {
             return IdeNotification([](toolsapi::IOTAIDENotifier& n) { n.Modified(); });
         }},
        {"FileNotification", "CODE FILE", 2, 2,
         [](const TWords& a, const TDesigners&) {
             const toolsapi::TOTAFileNotification code = FileCode(a[0]);
             // Copied, since the closure runs after the argument words are gone.
             const std::string file = a[1];
             return IdeNotification([code, file](toolsapi::IOTAIDENotifier& n) {
                 // The call needs a variable for the listener's answer; whatever is put there goes
                 // no further.
                 bool cancel = false;
                 n.FileNotification(code, file, cancel);
             });
         }},
        {"BeforeCompile", "FILE [ISCODEINSIGHT]", 1, 2,
         [](const TWords& a, const TDesigners&) {
             // The closures share ownership of the project, so the pointer they pass stays valid
             // as long as the notification exists.
             auto project = std::make_shared<TProject>(a[0]);
             if (a.size() == 1)
                 return IdeNotification([project](toolsapi::IOTAIDENotifier& n) {
                     bool cancel = false;
                     n.BeforeCompile(project.get(), cancel);
                 });
             const bool codeInsight = Flag(a[1]);
             return Newer([project, codeInsight](toolsapi::IOTAIDENotifier50& n) {
                 bool cancel = false;
                 n.BeforeCompile(project.get(), codeInsight, cancel);
             });
         }},
        {"AfterCompile", "SUCCEEDED [ISCODEINSIGHT]", 1, 2,
         [](const TWords& a, const TDesigners&) {
             const bool succeeded = Flag(a[0]);
             // The count picks the interface, so a written "false" differs from no flag: "true"
             // alone calls the older AfterCompile, "true false" the newer one.
             if (a.size() == 1)
                 return IdeNotification(
                     [succeeded](toolsapi::IOTAIDENotifier& n) { n.AfterCompile(succeeded); });
             const bool codeInsight = Flag(a[1]);
             return Newer([succeeded, codeInsight](toolsapi::IOTAIDENotifier50& n) {
                 n.AfterCompile(succeeded, codeInsight);
             });
         }},
    };
    return operations;
}

std::string Usage(const TOperation& operation) {
    return std::string(operation.Name) + (*operation.Arguments ? " " : "") + operation.Arguments;
}

} // namespace

const std::vector<std::string>& RawNotificationUsages() {
    static const std::vector<std::string> usages = [] {
        std::vector<std::string> lines;
        for (const TOperation& operation : Operations())
            lines.push_back(Usage(operation));
        return lines;
    }();
    return usages;
}

TRawNotification ParseRawNotification(const TWords& words, const TDesigners& designers) {
    if (words.empty()) throw vcl::EConvertError("No notification named");
    for (const TOperation& operation : Operations()) {
        if (words[0] != operation.Name) continue;
        // For "DesignerOpened Form1 true" this leaves two words, within that row's range of 1 to
        // 2.
        const TWords args(words.begin() + 1, words.end());
        if (args.size() < operation.MinArgs || args.size() > operation.MaxArgs)
            throw vcl::EConvertError("Usage: " + Usage(operation));
        return operation.Make(args, designers);
    }
    throw vcl::EConvertError("No notification " + words[0]);
}

} // namespace ide
