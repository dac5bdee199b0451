#pragma once
// The text area as tests written on the text as it leaves the program see it:
// every line break CR LF, two code units, in the text and in positions. A
// test reaches the text area's own positions through this and asserts on the
// CR LF ones. Between the CR and the LF of a break is the end of the line.

#include "qt/linebreaks.h"
#include "qt/textarea.h"

#include <utility>
#include <vector>

class CrLfTextArea {
public:
    explicit CrLfTextArea(TextArea& textArea) : textArea_(textArea) {}

    QString Text() const { return WithCrLf(textArea_.Text()); }
    QString SelectedText() const { return WithCrLf(textArea_.SelectedText()); }

    qsizetype SelectionStart() const { return ToCrLf(textArea_.SelectionStart()); }
    qsizetype SelectionLength() const
    {
        const qsizetype start = textArea_.SelectionStart();
        return ToCrLf(start + textArea_.SelectionLength()) - ToCrLf(start);
    }
    void SetCaret(qsizetype position) { textArea_.SetCaret(FromCrLf(position)); }
    void SetSelectionLength(qsizetype length)
    {
        const qsizetype start = SelectionStart();
        textArea_.Select(textArea_.SelectionStart(), FromCrLf(start + length) - FromCrLf(start));
    }
    void Select(qsizetype start, qsizetype length)
    {
        SetCaret(start);
        SetSelectionLength(length);
    }

    VisualLine VisualLineAt(qsizetype position) const
    {
        VisualLine line = textArea_.VisualLineAt(FromCrLf(position));
        line.start = ToCrLf(line.start);
        return line;
    }

    std::vector<std::pair<qsizetype, qsizetype>> MarkedSpans() const
    {
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        for (const auto& [start, end] : textArea_.MarkedSpans())
            spans.emplace_back(ToCrLf(start), ToCrLf(end));
        return spans;
    }

    // A position of the text area as a CR LF position, and back.
    qsizetype ToCrLf(qsizetype position) const
    {
        const QString text = textArea_.Text();
        position = qBound(qsizetype(0), position, text.size());
        return position + QStringView(text).first(position).count(u'\n');
    }
    qsizetype FromCrLf(qsizetype position) const
    {
        const QString text = textArea_.Text();
        qsizetype units = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            units += text[at] == u'\n' ? 2 : 1;
            if (units > position)
                return at;
        }
        return text.size();
    }

private:
    TextArea& textArea_;
};
