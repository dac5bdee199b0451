/*
 * Keeps wavy red underlines on the spans that a finder reports, working paragraph by paragraph. A
 * change to the document rescans the paragraphs it touched; marks elsewhere stay, because their
 * cursors move with the text. The marks are collected in marks_, and the editor gets the sorted
 * list when a rescan has dropped or added some.
 */
#include "platform/spanmarks.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

SpanMarks::SpanMarks(QPlainTextEdit& editor, TSpanFinder finder)
    : QObject(&editor), editor_(editor), finder_(std::move(finder))
{
    QTextDocument* doc = editor_.document();
    connect(doc, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        Rescan(position, position + added);
    });
    // characterCount() includes the final paragraph separator, so an empty document counts 1 and
    // is scanned from 0 to 0.
    Rescan(0, std::max(0, doc->characterCount() - 1));
}

void SpanMarks::Rescan(int from, int to)
{
    QTextDocument* doc = editor_.document();
    const QTextBlock first = doc->findBlock(from);
    QTextBlock last = doc->findBlock(to);
    if (!first.isValid())
        return;
    // A reported change can reach past the last position, where findBlock() finds no block.
    if (!last.isValid())
        last = doc->lastBlock();
    const int start = first.position();
    // length() counts the paragraph separator, so end is where the next paragraph starts.
    const int end = last.position() + last.length();
    // A mark in the changed paragraphs, or one whose text went, goes.
    const auto before = marks_.size();
    marks_.removeIf([&](const QTextEdit::ExtraSelection& mark) {
        // Both comparisons are strict: with start 10 and end 20, a mark from 12 to 15 goes, while
        // one from 20 to 24 belongs to the next paragraph and stays.
        return !mark.cursor.hasSelection() || (mark.cursor.selectionEnd() > start && mark.cursor.selectionStart() < end);
    });
    bool changed = marks_.size() != before;

    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (const TMarkedSpan& span : finder_(text)) {
            QTextCursor cursor(doc);
            // Spans count from the start of their paragraph: start 3 and length 2 in a paragraph
            // at 10 select 13 to 15.
            cursor.setPosition(block.position() + int(span.start));
            cursor.setPosition(block.position() + int(span.start + span.length), QTextCursor::KeepAnchor);
            marks_.append({cursor, wavy});
            changed = true;
        }
        if (block == last)
            break;
    }
    if (!changed)
        return;
    std::sort(marks_.begin(), marks_.end(), [](const auto& a, const auto& b) {
        return a.cursor.selectionStart() < b.cursor.selectionStart();
    });
    editor_.setExtraSelections(marks_);
}

std::vector<std::pair<int, int>> SpanMarks::Marked() const
{
    std::vector<std::pair<int, int>> marked;
    for (const QTextEdit::ExtraSelection& mark : editor_.extraSelections())
        marked.emplace_back(mark.cursor.selectionStart(), mark.cursor.selectionEnd());
    return marked;
}
