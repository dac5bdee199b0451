#pragma once
// A wavy underline under spans of the text, as a spelling checker marks a
// word; which spans is the caller's to say, paragraph by paragraph. The marks
// are drawn over the text and never change it or its undo history.

#include <QObject>
#include <QPlainTextEdit>
#include <QStringView>
#include <functional>
#include <vector>

// A span of one paragraph: positions count code units from its start.
struct TMarkedSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

using TSpanFinder = std::function<std::vector<TMarkedSpan>(QStringView paragraph)>;

class SpanMarks : public QObject {
    Q_OBJECT
public:
    // Marks the editor's text now and after every change; goes with the editor.
    SpanMarks(QPlainTextEdit& editor, TSpanFinder finder);

    // The marked spans as document positions (start, end), in text order.
    std::vector<std::pair<int, int>> Marked() const;

private:
    // Looks again at the paragraphs from the one holding `from` to the one
    // holding `to`; the marks elsewhere move with the text by themselves.
    void Rescan(int from, int to);

    QPlainTextEdit& editor_;
    TSpanFinder finder_;
    QList<QTextEdit::ExtraSelection> marks_;
};
