#pragma once
// The text area as tests written on the text as it leaves the program see it:
// every line break CR LF, two code units, in the text and in positions. A
// test reaches the text area's own positions through this and asserts on the
// CR LF ones. Between the CR and the LF of a break is the end of the line.

#include "qt/linebreaks.h"
#include "qt/memo.h"

#include <utility>
#include <vector>

class CrLfMemo {
public:
    explicit CrLfMemo(TMemo& memo) : memo_(memo) {}

    QString Text() const { return WithCrLf(memo_.Text()); }
    QString SelText() const { return WithCrLf(memo_.SelText()); }

    qsizetype SelStart() const { return ToCrLf(memo_.SelStart()); }
    qsizetype SelLength() const
    {
        const qsizetype start = memo_.SelStart();
        return ToCrLf(start + memo_.SelLength()) - ToCrLf(start);
    }
    void SetSelStart(qsizetype position) { memo_.SetSelStart(FromCrLf(position)); }
    void SetSelLength(qsizetype length)
    {
        const qsizetype start = SelStart();
        memo_.SetSelLength(FromCrLf(start + length) - FromCrLf(start));
    }

    TVisualLine VisualLineAt(qsizetype position) const
    {
        TVisualLine line = memo_.VisualLineAt(FromCrLf(position));
        line.start = ToCrLf(line.start);
        return line;
    }

    std::vector<std::pair<qsizetype, qsizetype>> MarkedSpans() const
    {
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        for (const auto& [start, end] : memo_.MarkedSpans())
            spans.emplace_back(ToCrLf(start), ToCrLf(end));
        return spans;
    }

    // A position of the text area as a CR LF position, and back.
    qsizetype ToCrLf(qsizetype position) const
    {
        const QString text = memo_.Text();
        position = qBound(qsizetype(0), position, text.size());
        return position + QStringView(text).first(position).count(u'\n');
    }
    qsizetype FromCrLf(qsizetype position) const
    {
        const QString text = memo_.Text();
        qsizetype units = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            units += text[at] == u'\n' ? 2 : 1;
            if (units > position)
                return at;
        }
        return text.size();
    }

private:
    TMemo& memo_;
};
