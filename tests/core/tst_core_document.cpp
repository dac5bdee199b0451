// The document without a window: the modified mark through the undo history,
// the title, and the decisions of the file commands and of closing.

#include "check.h"
#include "core/document/document.h"
#include "core/document/kepttext.h"
#include "core/texts/text.h"

#include <functional>
#include <string>
#include <vector>

namespace {
using enum HistoryMove;

// The English words in angle brackets, so that a title shows what was translated.
class MarkingTranslator final : public Translator {
public:
    // Puts the text's English in angle brackets, so "Untitled" comes back as "<Untitled>". A part
    // of a title that reached the user without going through the translator would show without
    // brackets and fail its case.
    std::u16string Translate(const TextId& text) const override
    {
        std::u16string marked = u"<";
        // Stops at the terminating NUL and widens byte by byte, so the English texts used here
        // have to be ASCII.
        for (const char* c = text.english; *c; ++c)
            marked += char16_t(*c);
        return marked + u">";
    }
};

// One step of a case: a move of the history, or the text kept at that point.
struct Step {
    // Only a step of kind Move has its move read; for the other kinds the default NewStep stands
    // there unused.
    enum Kind { Move, Keep, Changed, Cleared } kind;
    HistoryMove move = NewStep;
};
constexpr Step kKeep{Step::Keep};
constexpr Step kRestored{Step::Changed};
constexpr Step kCleared{Step::Cleared};
constexpr Step M(HistoryMove move)
{
    return {Step::Move, move};
}

// Plays each case on a fresh mark and checks it after every step, so a mark that is wrong midway
// and right at the end still fails. In "kept after a step" the kept text lies one step into the
// history: undo leaves it (changed) and redo returns to it (unchanged).
void ModifiedMarkThroughTheHistory()
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Needs one entry for each entry of steps: the loop indexes it by the step's number with
        // no check of its size.
        std::vector<bool> modifiedAfterEach;
    };
    // The kept text can be lost for good. In "new typing where the kept text was undone", step 1
    // is kept and undone, and the new typing then replaces it in the history. The later undo and
    // redo reach the start and the new step 1, neither of them the kept text, so the mark stays
    // true.
    const Case cases[] = {
        {"typing then undo back to the kept text", {M(NewStep), M(Undo)}, {true, false}},
        {"two steps undone and one redone", {M(NewStep), M(NewStep), M(Undo), M(Undo), M(Redo)},
         {true, true, true, false, true}},
        {"kept after a step: undo leaves it, redo comes back", {M(NewStep), kKeep, M(Undo), M(Redo)},
         {true, false, true, false}},
        {"typing merged into a later step", {M(NewStep), M(MergedIntoStep), M(Undo)}, {true, true, false}},
        {"new typing where the kept text was undone loses it",
         {M(NewStep), kKeep, M(Undo), M(NewStep), M(Undo), M(Redo)}, {true, false, true, true, true, true}},
        {"typing merged into the kept text's step loses it", {M(NewStep), kKeep, M(MergedIntoStep), M(Undo), M(Redo)},
         {true, false, true, true, true}},
        {"undo at the start of the history changes nothing", {M(Undo), M(NewStep), M(Undo)}, {false, true, false}},
        {"a restored text stays changed through undo and redo", {M(NewStep), kRestored, M(Undo), M(Redo)},
         {true, true, true, true}},
        {"history forgotten while changed: still changed", {M(NewStep), kCleared, M(NewStep), M(Undo)},
         {true, true, true, true}},
        {"history forgotten while kept: undo comes back to it", {M(NewStep), M(Undo), kCleared, M(NewStep), M(Undo)},
         {true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        ModifiedMark mark;
        // The start of the history counts as kept before anything is typed, which is why undoing
        // the first step gives an unchanged text.
        CHECK_CASE(c.name, !mark.Modified(), "a fresh mark says changed");
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            switch (step.kind) {
            case Step::Move:
                mark.Moved(step.move);
                break;
            case Step::Keep:
                mark.Kept();
                break;
            case Step::Changed:
                // Leaves no kept place in the history: the undo and redo that follow in the case
                // both still find the text changed.
                mark.MarkChanged();
                break;
            case Step::Cleared:
                // What this does depends on the mark at that moment. Forgotten while changed, a
                // new step and its undo end at true; forgotten while unchanged, the same two moves
                // end at false, because the present text becomes the start that undo returns to.
                mark.HistoryCleared();
                break;
            }
            CHECK_CASE(c.name, mark.Modified() == c.modifiedAfterEach[i], "after step " + std::to_string(i + 1));
        }
    }
}

// The same rules seen through a Document, with the recovery copy tied to the mark. Opening is
// place 0, typing goes to 1, where it is saved, and typing again to 2. Undo returns to 1
// (unchanged), undo to 0 (changed), redo to 1 (unchanged). Each check builds on the moves before
// it.
void UndoBackToTheSavedTextClearsTheDocumentsMark()
{
    Document document(u"Mirong");
    document.Opened(u"/home/u/notes.txt", false);
    document.Mark().Moved(NewStep);
    CHECK_CASE("typed after open", document.Modified() && document.KeepsRecoveryCopy(), "not changed");
    // The save takes place inside the check and makes this place in the history the kept one, so
    // taking the check out would break those below. It returns false because the file was opened
    // with false, so there is no change of encoding to tell of.
    CHECK_CASE("saved", !document.Saved(u"/home/u/notes.txt"), "tells of UTF-8");
    document.Mark().Moved(NewStep);
    document.Mark().Moved(Undo);
    CHECK_CASE("undo back to the saved text", !document.Modified() && !document.KeepsRecoveryCopy(), "still changed");
    document.Mark().Moved(Undo);
    CHECK_CASE("undo before the saved text", document.Modified(), "not changed");
    document.Mark().Moved(Redo);
    CHECK_CASE("redo to the saved text", !document.Modified(), "still changed");
}

// The kept text for a text area whose undo cannot be followed: compared
// with the text itself, which is read only when the lengths agree.
void KeptTextFollowsTheText()
{
    struct Case {
        const char* name;
        std::u16string_view text;
        bool holds;
        // How often the text may be fetched: 0 where the length alone settles the answer, 1 where
        // the units have to be compared.
        int reads;
    };
    KeptText kept;
    // Four code units: two letters, CR and LF. The row with x added has five and is turned down by
    // length; the swapped rows have four and must be read to be told apart.
    kept.Keep(u"\u1BC2\u1BC5\r\n");
    const Case cases[] = {
        {"the kept text", u"\u1BC2\u1BC5\r\n", true, 1},
        {"a key added: not read", u"\u1BC2\u1BC5\r\nx", false, 0},
        {"as long, another code unit", u"\u1BC2\u1C13\r\n", false, 1},
        {"as long, two units swapped", u"\u1BC5\u1BC2\r\n", false, 1},
        {"as long, the break's units swapped", u"\u1BC2\u1BC5\n\r", false, 1},
        {"undone back to the kept text", u"\u1BC2\u1BC5\r\n", true, 1},
        {"emptied", u"", false, 0},
    };
    for (const Case& c : cases) {
        int reads = 0;
        // The length is passed at once and the text only as a function to call, so the counter
        // shows whether it was fetched. The rows share one KeptText, and "undone back to the kept
        // text" shows that failed comparisons before it leave the kept text as it was.
        const bool holds = kept.Holds(c.text.size(), [&] {
            ++reads;
            return std::u16string(c.text);
        });
        CHECK_CASE(c.name, holds == c.holds, holds ? "holds" : "differs");
        CHECK_CASE(c.name, reads == c.reads, std::to_string(reads) + " reads");
    }
    // An empty text is a kept text like any other: length 0 agrees, and the empty strings compare
    // equal.
    kept.Keep(u"");
    CHECK_CASE("a new empty text", kept.Holds(0, [] { return std::u16string(); }), "differs");
    // Forgetting differs from keeping an empty text: after it even length 0 with an empty string
    // does not hold.
    kept.Forget();
    CHECK_CASE("a restored text: nothing to come back to", !kept.Holds(0, [] { return std::u16string(); }), "holds");
}

// The parts stand in a fixed order: file name or "Untitled", the recovery notice if there is one,
// then the designed title, joined by em dashes. "[*]" also stands in the titles of unchanged
// texts, so it does not itself say that something was changed; the unchanged start-up text goes
// without it and without a name.
void Titles()
{
    const MarkingTranslator translator;
    const std::u16string designed = u"Mirong";
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must capture nothing.
        void (*setUp)(Document&);
        std::u16string_view title;
    };
    const Case cases[] = {
        {"the start-up text", [](Document&) {}, u"Mirong"},
        {"the start-up text changed", [](Document& d) { d.Mark().Moved(NewStep); },
         u"[*]<Untitled> \u2014 Mirong"},
        {"a new text, unchanged", [](Document& d) { d.NewText(); }, u"[*]<Untitled> \u2014 Mirong"},
        {"an opened file", [](Document& d) { d.Opened(u"/home/u/notes.txt", false); },
         u"[*]notes.txt \u2014 Mirong"},
        {"no recovery copy, with a file",
         [](Document& d) {
             d.Opened(u"/home/u/notes.txt", false);
             // The notice goes between the file's name and the designed title and does not replace
             // the name.
             d.SetRecoveryProblem(true);
         },
         u"[*]notes.txt \u2014 <no recovery copy: it cannot be written> \u2014 Mirong"},
        {"no recovery copy, the start-up text", [](Document& d) { d.SetRecoveryProblem(true); },
         u"<no recovery copy: it cannot be written> \u2014 Mirong"},
        {"a restored new text", [](Document& d) { d.Restored(u""); }, u"[*]<Untitled> \u2014 Mirong"},
        {"New after a file forgets it",
         [](Document& d) {
             d.Opened(u"/home/u/notes.txt", false);
             d.NewText();
         },
         u"[*]<Untitled> \u2014 Mirong"},
    };
    for (const Case& c : cases) {
        // A document of its own for each row, so that no file or recovery problem carries over
        // from the row before.
        Document document(designed);
        c.setUp(document);
        const std::u16string title = document.Title(translator);
        CHECK_CASE(c.name, title == c.title, check::Shown(title));
    }
}

// The rows amount to one rule: ask if the text is changed and it either has a file or is not
// empty. An emptied file still differs from what is on disk, while an emptied new text holds
// nothing to keep.
void DecisionsBeforeReplacing()
{
    struct Case {
        const char* name;
        bool withFile;
        bool changed;
        // Handed to the document with each question, since it holds the mark and the path but is
        // not given the text here.
        bool textEmpty;
        bool asks;
    };
    const Case cases[] = {
        {"unchanged", true, false, false, false},
        {"changed file", true, true, false, true},
        {"changed file, now empty", true, true, true, true},
        {"changed new text", false, true, false, true},
        {"changed new text, now empty", false, true, true, false},
    };
    for (const Case& c : cases) {
        Document document(u"Mirong");
        if (c.withFile)
            document.Opened(u"/tmp/a.txt", false);
        if (c.changed)
            document.Mark().Moved(NewStep);
        // The last argument is shown when the check fails, so it names the opposite of what the
        // row expects.
        CHECK_CASE(c.name, document.AsksBeforeReplacing(c.textEmpty) == c.asks, c.asks ? "does not ask" : "asks");
        // The title's mark says the same as the question.
        CHECK_CASE(c.name, document.MarkShown(c.textEmpty) == c.asks, c.asks ? "no mark" : "a mark");
    }
    CHECK_CASE("Save", Document::AfterAnswer(SaveAnswer::Save) == BeforeReplacing::SaveThenGo, "");
    CHECK_CASE("Discard", Document::AfterAnswer(SaveAnswer::Discard) == BeforeReplacing::Go, "");
    CHECK_CASE("Cancel", Document::AfterAnswer(SaveAnswer::Cancel) == BeforeReplacing::Stay, "");

    // Discard marks nothing: the text stays changed until something replaces it.
    Document discarded(u"Mirong");
    // This document has no file but is changed, and it is asked about as not empty, so only a mark
    // cleared by the answer could make the last check fail.
    discarded.Mark().Moved(NewStep);
    (void)Document::AfterAnswer(SaveAnswer::Discard);
    CHECK_CASE("discarded, then the open failed", discarded.AsksBeforeReplacing(false), "closing would not ask");
}

// One document goes through the whole first part, so the order of calls matters: whether a save
// tells of the change to UTF-8 depends on how the text was opened and on the saves since.
void FilesAndSaves()
{
    Document document(u"Mirong");
    CHECK_CASE("new: Save asks for a file", document.SaveAsksForPath(), "");
    CHECK_CASE("new: no PDF path", document.SuggestedPdfPath().empty(), check::Shown(document.SuggestedPdfPath()));
    // With true the file counts as read from Windows-1252. The first save then returns true, to
    // tell the user of the new encoding, and the second returns false.
    document.Opened(u"/home/u/old.txt", true);
    CHECK_CASE("opened: Save writes there", !document.SaveAsksForPath(), "");
    CHECK_CASE("first save after Windows-1252 tells", document.Saved(u"/home/u/old.txt"), "silent");
    CHECK_CASE("second save is silent", !document.Saved(u"/home/u/old.txt"), "tells again");
    // Opening again makes the notice due once more. Without this the next check would pass even if
    // New kept it, because the earlier save had already used it up.
    document.Opened(u"/home/u/old.txt", true);
    document.NewText();
    CHECK_CASE("New forgets Windows-1252", !document.Saved(u"/home/u/new.txt"), "tells");
    CHECK_CASE("saved as: the new file", document.FileName() == u"new.txt", check::Shown(document.FileName()));

    struct PdfCase {
        std::u16string_view path;
        std::u16string_view pdf;
    };
    // Only an ending after the last dot of the file's own name is replaced: "a.b.txt" gives
    // "a.b.pdf". The dot in the folder "u.v" does not count, nor does the leading dot of
    // ".profile", so both get ".pdf" added.
    const PdfCase pdfs[] = {
        {u"/home/u/notes.txt", u"/home/u/notes.pdf"},
        {u"/home/u.v/notes", u"/home/u.v/notes.pdf"},
        {u"/home/u/.profile", u"/home/u/.profile.pdf"},
        {u"/home/u/a.b.txt", u"/home/u/a.b.pdf"},
    };
    for (const PdfCase& c : pdfs) {
        Document withFile(u"Mirong");
        withFile.Opened(std::u16string(c.path), false);
        CHECK_CASE(check::Shown(c.path).c_str(), withFile.SuggestedPdfPath() == c.pdf,
              check::Shown(withFile.SuggestedPdfPath()));
    }
}

// Where the file dialogs start: the text's file, else the folder last used,
// else the documents folder; never the folder the program was started in.
void DialogsStartWhereTheUserWorks()
{
    const std::u16string_view documents = u"/home/u/Documents";
    // What both dialogs should propose after the act. An empty name means that only a folder is
    // proposed.
    struct Step {
        const char* name;
        std::function<void(Document&)> act;
        DialogStart text;
        DialogStart pdf;
    };
    // The steps build on each other and cannot be reordered: "New: the folder last used" expects
    // /srv/texts only because the step before opened a file there.
    const Step steps[] = {
        {"a new start: the documents folder", [](Document&) {}, {u"/home/u/Documents", {}},
         {u"/home/u/Documents", {}}},
        {"opened: its file", [](Document& d) { d.Opened(u"/srv/texts/surat.txt", false); },
         {u"/srv/texts", u"surat.txt"}, {u"/srv/texts", u"surat.pdf"}},
        {"New: the folder last used", [](Document& d) { d.NewText(); }, {u"/srv/texts", {}}, {u"/srv/texts", {}}},
        {"saved elsewhere, then New", [](Document& d) {
             // Saving records the folder, and New then drops the file's name but keeps the folder,
             // so both dialogs start in /mnt/usb with no name.
             d.Saved(u"/mnt/usb/lagu.txt");
             d.NewText();
         },
         {u"/mnt/usb", {}}, {u"/mnt/usb", {}}},
        {"a PDF written elsewhere", [](Document& d) { d.UsedFolderOf(u"/home/u/cetak/lagu.pdf"); },
         {u"/home/u/cetak", {}}, {u"/home/u/cetak", {}}},
        {"a Windows path", [](Document& d) { d.Opened(u"C:\\Users\\u\\surat.txt", false); },
         {u"C:\\Users\\u", u"surat.txt"}, {u"C:\\Users\\u", u"surat.pdf"}},
        {"a file at the root", [](Document& d) { d.Saved(u"/surat.txt"); }, {u"/", u"surat.txt"},
         {u"/", u"surat.pdf"}},
    };
    // Made once, outside the loop, because the folder last used has to outlive each step.
    Document document(u"Mirong");
    for (const Step& step : steps) {
        step.act(document);
        // The documents folder is offered every time, but only the first step should fall back to
        // it; from then on a file or a folder last used goes before it.
        const DialogStart text = document.TextDialogStart(documents);
        const DialogStart pdf = document.PdfDialogStart(documents);
        CHECK_CASE(step.name, text == step.text, check::Shown(text.folder) + " " + check::Shown(text.name));
        CHECK_CASE(step.name, pdf == step.pdf, check::Shown(pdf.folder) + " " + check::Shown(pdf.name));
    }
}
} // namespace

int main()
{
    ModifiedMarkThroughTheHistory();
    UndoBackToTheSavedTextClearsTheDocumentsMark();
    KeptTextFollowsTheText();
    Titles();
    DecisionsBeforeReplacing();
    FilesAndSaves();
    DialogsStartWhereTheUserWorks();
    return check::Result();
}
