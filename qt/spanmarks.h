#pragma once
// A wavy underline under spans of the text, as a spelling checker marks a
// word; which spans is the caller's to say, paragraph by paragraph. The marks
// are drawn over the text and never change it or its undo history.

#include <QList>
#include <QObject>
#include <QPlainTextEdit>
#include <QStringView>
#include <functional>
#include <vector>

class TextAreaEditor;

// A span of one paragraph: positions count code units from its start.
struct MarkedSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

using SpanFinder = std::function<std::vector<MarkedSpan>(QStringView paragraph)>;

// Each paragraph keeps its own spans, counted from its start, so that an
// edit costs the paragraphs it touched, however many marks the text holds.
// Only the marks of the paragraphs on screen are handed to the editor to
// draw: every mark it draws is a live text cursor that the document moves
// at every edit.
class SpanMarks : public QObject {
    Q_OBJECT
public:
    // Marks the editor's text now and after every change; goes with the editor.
    SpanMarks(TextAreaEditor& editor, SpanFinder finder);

    // The marked spans of the whole text as document positions (start, end),
    // in text order.
    std::vector<std::pair<int, int>> Marked() const;

private:
    // Looks again at the paragraphs from the one holding `from` to the one
    // holding `to`; the marks elsewhere keep their places in their paragraphs.
    void Rescan(int from, int to);
    // Hands the editor the marks of the paragraphs on screen, when they are
    // not what it draws already.
    void ShowOnScreen();

    TextAreaEditor& editor_;
    SpanFinder finder_;
    QList<QTextEdit::ExtraSelection> drawn_;
    bool showPending_ = false;
};
