#include "qt/spanmarks.h"

#include "qt/textareaeditor.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {
// The spans of one paragraph, kept with the paragraph: the document moves
// them with it and drops them when the paragraph goes.
class ParagraphMarks : public QTextBlockUserData {
public:
    explicit ParagraphMarks(std::vector<MarkedSpan> spans) : spans(std::move(spans)) {}
    std::vector<MarkedSpan> spans;
};

const std::vector<MarkedSpan>& SpansOf(const QTextBlock& block)
{
    static const std::vector<MarkedSpan> none;
    const auto* marks = static_cast<const ParagraphMarks*>(block.userData());
    return marks ? marks->spans : none;
}

bool SameSpans(const std::vector<MarkedSpan>& a, const std::vector<MarkedSpan>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MarkedSpan& x, const MarkedSpan& y) {
        return x.start == y.start && x.length == y.length;
    });
}
} // namespace

SpanMarks::SpanMarks(TextAreaEditor& editor, SpanFinder finder)
    : QObject(&editor), editor_(editor), finder_(std::move(finder))
{
    QTextDocument* doc = editor_.document();
    connect(doc, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        Rescan(position, position + added);
    });
    // Every change of what the text area shows (an edit laid out, a scroll,
    // a new width) asks for a repaint through this signal, several times for
    // one edit. The marks on screen follow once, when the events posted so
    // far have run: before the repaint, which Qt posts at a lower priority.
    connect(&editor_, &QPlainTextEdit::updateRequest, this, [this] {
        if (showPending_)
            return;
        showPending_ = true;
        QMetaObject::invokeMethod(this, &SpanMarks::ShowOnScreen, Qt::QueuedConnection);
    });
    Rescan(0, std::max(0, doc->characterCount() - 1));
    // Whatever marks the editor drew before are no longer ours.
    editor_.setExtraSelections({});
    ShowOnScreen();
}

void SpanMarks::Rescan(int from, int to)
{
    QTextDocument* doc = editor_.document();
    const QTextBlock first = doc->findBlock(from);
    QTextBlock last = doc->findBlock(to);
    if (!first.isValid())
        return;
    if (!last.isValid())
        last = doc->lastBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        std::vector<MarkedSpan> spans = finder_(block.text());
        if (!SameSpans(spans, SpansOf(block)))
            block.setUserData(spans.empty() ? nullptr : new ParagraphMarks(std::move(spans)));
        if (block == last)
            break;
    }
}

void SpanMarks::ShowOnScreen()
{
    showPending_ = false;
    // The marks of the paragraphs from the first one shown to the last one
    // that reaches into the viewport, in text order.
    std::vector<std::pair<int, int>> wanted;
    const int bottom = editor_.viewport()->height();
    for (QTextBlock block = editor_.FirstShownBlock(); block.isValid(); block = block.next()) {
        const QRectF shown = editor_.ShownGeometry(block);
        // A paragraph not laid out (while start-up holds the layout off) has
        // no place on screen yet.
        if (shown.height() <= 0 || shown.top() > bottom)
            break;
        for (const MarkedSpan& span : SpansOf(block))
            wanted.emplace_back(block.position() + int(span.start), block.position() + int(span.start + span.length));
    }
    // The marks drawn already moved with the text by themselves.
    const auto same = [](const QTextEdit::ExtraSelection& mark, const std::pair<int, int>& span) {
        return mark.cursor.selectionStart() == span.first && mark.cursor.selectionEnd() == span.second;
    };
    if (std::equal(drawn_.begin(), drawn_.end(), wanted.begin(), wanted.end(), same))
        return;
    // A mark still wanted keeps its cursor; only those that came get one.
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);
    QList<QTextEdit::ExtraSelection> drawn;
    drawn.reserve(qsizetype(wanted.size()));
    auto kept = drawn_.cbegin();
    for (const auto& span : wanted) {
        while (kept != drawn_.cend() && kept->cursor.selectionStart() < span.first)
            ++kept;
        if (kept != drawn_.cend() && same(*kept, span)) {
            drawn.append(*kept);
            continue;
        }
        QTextCursor cursor(editor_.document());
        cursor.setPosition(span.first);
        cursor.setPosition(span.second, QTextCursor::KeepAnchor);
        drawn.append({cursor, wavy});
    }
    drawn_ = std::move(drawn);
    // The editor repaints only the marks that came or went.
    editor_.setExtraSelections(drawn_);
}

std::vector<std::pair<int, int>> SpanMarks::Marked() const
{
    std::vector<std::pair<int, int>> marked;
    for (QTextBlock block = editor_.document()->begin(); block.isValid(); block = block.next()) {
        for (const MarkedSpan& span : SpansOf(block))
            marked.emplace_back(block.position() + int(span.start), block.position() + int(span.start + span.length));
    }
    return marked;
}
