#pragma once
// The multi-line, word-wrapping text area. Positions are Qt's: UTF-16 code
// units, one for each hard line break, and its text reads every line break as
// LF. Text takes CR LF only where it leaves the program (the clipboard, a
// drag) and where a rule reads it so (TextBefore).

#include "core/document/modifiedmark.h"
#include "qt/font.h"
#include "qt/spanmarks.h"

#include <QObject>
#include <QList>
#include <QString>
#include <functional>

class KeyTyping;
class TextAreaEditor;
class QAction;
class TextArea;

// One line as the text area shows it: a piece of a paragraph that word wrap
// put on a line of its own, or a whole short paragraph.
struct VisualLine {
    qsizetype start = 0; // position of its first code unit
    QString text;        // its code units, without the line break
};

// The text area's lines as it shows them.
class VisualLineList {
public:
    explicit VisualLineList(TextArea& textArea) : textArea_(textArea) {}

    // Lines shown, not counting an empty last line after a final line break.
    qsizetype Count() const;
    // Line i, whole; past the last line, the empty string.
    QString operator[](qsizetype i) const;
private:
    // Where the last walk through the visual lines stopped, so that reading
    // lines one after another does not start from the top every time.
    struct Walk {
        int revision = -1; // the editor's content revision when the walk was made
        qreal width = -1;
        QFont font;
        int blockNumber = 0;
        qsizetype firstLine = 0;
    };

    TextArea& textArea_;
    mutable Walk walk_;
};

class TextArea : public QObject {
    Q_OBJECT
public:
    // The text area lives as long as the parent widget that shows it.
    explicit TextArea(QWidget* parent, const QString& name);

    // The text font as the layout gives it: family, height in pixels at 96
    // px/inch (negative the em height, positive the cell height) and style.
    const LayoutFont& TextFont() const { return font_; }
    void SetTextFont(const LayoutFont& font);
    // The font button's terms: a family at a size in whole points at 96 px/inch.
    void SetTextFont(const QString& family, int points);
    // Another family, the height and style kept.
    void SetFontFamily(const QString& family);
    // The text font's height in whole points at 96 px/inch, rounded half
    // away from zero: 18 points is 24 pixels.
    int FontPoints() const;
    // The same font drawn at the window's layout scale.
    void SetLayoutScale(double scale);
    // Asked first about every key pressed in the text area (Batak mode's
    // typing); none: every key is Qt's.
    void SetKeyTyping(KeyTyping* typing) { keyTyping_ = typing; }
    // What copy, cut and a drag give other programs, made from the selected
    // text with its line breaks as LF, as Linux programs write them; unset,
    // that text as it is. Pasted or dropped back into a text area, they
    // bring their exact code units.
    std::function<QString(const QString&)> OutgoingText;

    qsizetype SelectionStart() const;
    qsizetype SelectionLength() const;
    // The caret at the position, nothing selected.
    void SetCaret(qsizetype position);
    // Selects `length` code units from `start`, the caret at their end.
    void Select(qsizetype start, qsizetype length);
    QString SelectedText() const;
    // Replaces the selection, as typing does: joins the step before it on the
    // undo history when that was typing too and the caret, with nothing
    // selected, is where that typing left it.
    void TypeText(const QString& text);
    // Replaces the `length` code units just before the selection start; the
    // selection goes and the caret ends after the new text. Typing, as
    // TypeText: a composition joins the keys typed just before it.
    void ReplaceBeforeSelection(qsizetype length, const QString& text);

    // The whole text, every line break as LF.
    QString Text() const;
    bool IsEmpty() const;
    // The whole text, as a step of its own; the caret goes to the start. A
    // text the same as Text() changes nothing. CR LF and a lone CR break the
    // line as LF does.
    void SetText(const QString& text);

    // The lines as word wrap shows them.
    VisualLineList& VisualLines() { return lines_; }
    // Adds the text as a new last paragraph at the very end, as a step of its own.
    void AppendLine(const QString& text);

    // The phonetic rules and the vowel sign U count a line break as the two
    // units CR LF, as in the text that leaves the program; these two read the
    // text before the caret as those rules count it.
    //
    // At most `count` code units just before the position, each line break as
    // CR LF. Reads only those, however long the text.
    QString TextBefore(qsizetype position, qsizetype count) const;
    // The position `count` code units before the position, counted as
    // TextBefore counts them; a count that ends between the CR and the LF of
    // a line break takes the whole break.
    qsizetype PositionBefore(qsizetype position, qsizetype count) const;

    // Empties the text, as a step of its own.
    void Clear();
    void SelectAll();
    void CopyToClipboard();

    // The whole text replaced by another as one edit, which one undo takes
    // back; then the caret at that position of the new text.
    void ReplaceAll(const QString& text, qsizetype caret);

    // Between these, a change lays nothing out (VisualLineAt and VisualLines still
    // lay out the paragraphs they read); EndUpdate lays the text out once.
    // For writing a text in many steps while the window is hidden.
    void BeginUpdate();
    void EndUpdate();
    void SetFocus();

    // What a screen reader calls the text area.
    void SetAccessibleName(const QString& name);

    // The undo history: every change of the text is a step on it; typing
    // merges into runs (see TypeText), everything else is a step of its own.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Forgets every step, as when the text is new (after start-up).
    void ClearUndo();
    // The next typing starts a step of its own, so that undo comes back to
    // the text as it stands (a text just opened or saved).
    void StartNewStep();

    // The visual line that holds the position; a position exactly at a wrap
    // point belongs to the line that starts there. Lays out only that
    // position's own paragraph.
    VisualLine VisualLineAt(qsizetype position) const;

    // Actions shown at the top of the text area's context menu, above Qt's
    // own entries (their checked states read again as it opens); their
    // shortcuts work anywhere in the window. The caller owns them.
    void SetContextMenuActions(QList<QAction*> actions);

    // Underlines, wavy, the spans of each paragraph that the finder names,
    // now and after every change of the text.
    void MarkSpans(SpanFinder finder);
    // The marked spans, as positions (start, end), in text order.
    std::vector<std::pair<qsizetype, qsizetype>> MarkedSpans() const;

    // Qt's editor, for tests and benchmarks that look at what Qt itself shows.
    TextAreaEditor& QtView() const { return *editor_; }

signals:
    // Any change of the text's code units, by the user or by the program.
    void TextChanged();
    // The font changed (family, height, style): what the keys write may follow it.
    void FontChanged();
    // How the undo history moved with a change, an undo or a redo: what
    // the document's modified mark follows.
    void HistoryMoved(HistoryMove move);
    // Every step was forgotten.
    void HistoryCleared();

private:
    friend class TextAreaEditor;
    friend class VisualLineList;

    void ApplyFont();
    // Runs an edit of the text as one step of the undo history; a typing
    // edit joins the open typing run when the caret is where it ended.
    template <class Edit>
    void EditAsStep(bool typing, Edit&& edit);
    bool JoinsTypingRun() const;
    // The position, within the text.
    qsizetype InDocument(qsizetype position) const;
    void PlaceCaret(qsizetype anchor, qsizetype position);

    TextAreaEditor* editor_ = nullptr;
    KeyTyping* keyTyping_ = nullptr;
    LayoutFont font_;
    int updateDepth_ = 0;
    double layoutScale_ = 1.0;
    VisualLineList lines_{*this};
    QList<QAction*> contextActions_;
    SpanMarks* spanMarks_ = nullptr;
    // The typing run that the next typing edit may join: open after a typing
    // edit, closed by any other step, undo, redo or a cleared history.
    bool runOpen_ = false;
    qsizetype runCaret_ = 0; // where the run left the caret
    bool typingNow_ = false;  // a typing edit is running
    bool typingStep_ = false; // and it put a step on the history
    bool joiningRun_ = false; // the edit running joins the typing run's step
};
