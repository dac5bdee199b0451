#pragma once
// The multi-line, word-wrapping text area. Positions count UTF-16 code units
// with every hard line break as two (CR LF), while Qt's document keeps one
// separator per break; every conversion between the two goes through
// ToDocument() and FromDocument().

#include "platform/events.h"
#include "platform/font.h"

#include <QPlainTextEdit>

class TMemo;

// One line as the text area shows it: a piece of a paragraph that word wrap
// put on a line of its own, or a whole short paragraph.
struct TVisualLine {
    qsizetype start = 0; // position of its first code unit
    QString text;        // its code units, without the line break
};

// The text area's lines as it shows them.
class TMemoLines {
public:
    explicit TMemoLines(TMemo& memo) : memo_(memo) {}

    // Lines shown, not counting an empty last line after a final CR LF.
    qsizetype Count() const;
    // Line i, whole; past the last line, the empty string.
    QString operator[](qsizetype i) const;
    // Adds s as a new last line at the very end of the text.
    void Append(const QString& s);

private:
    TMemo& memo_;
};

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    TFont Font;
    TKeyPressEvent OnKeyPress;

    qsizetype SelStart() const;
    void SetSelStart(qsizetype position);
    qsizetype SelLength() const;
    void SetSelLength(qsizetype length);
    QString SelText() const;
    void SetSelText(const QString& text);

    QString Text() const;
    void SetText(const QString& text);

    TMemoLines& Lines() { return lines_; }

    void Clear();
    void SelectAll();
    void CopyToClipboard();
    void SetFocus();

    // The visual line that holds the position; a position exactly at a wrap
    // point belongs to the line that starts there. Lays out only that
    // position's own paragraph.
    TVisualLine VisualLineAt(qsizetype position) const;

    // The character path of a key whose key-down the window consumed: each
    // code unit passes OnKeyPress, and what is left is typed as usual.
    void DeliverCharacters(const QString& text);

    qsizetype ToDocument(qsizetype position) const;
    qsizetype FromDocument(qsizetype documentPosition) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    friend class TMemoLines;

    QString FilterCharacters(const QString& text);
    template <class Edit>
    void EditWithoutUndo(Edit&& edit);
    void PlaceCaret(qsizetype anchor, qsizetype position);
    // Wrapping depends on the width; a hidden widget learns it only when its
    // pending resize is delivered, which we do here rather than wait for show.
    void EnsureLayoutWidth() const;
    QTextBlock LaidOutBlock(const QTextBlock& block) const;

    TMemoLines lines_{*this};

    // Where the last walk through the visual lines stopped, so that reading
    // lines one after another does not start from the top every time.
    struct LineWalk {
        int revision = -1; // contentRevision_ when the walk was made
        qreal width = -1;
        QFont font;
        int blockNumber = 0;
        qsizetype firstLine = 0;
    };
    mutable LineWalk walk_;
    int contentRevision_ = 0;
};
