#pragma once
// The plain-text layout of the text area's document, with one addition: it
// can hold off laying out while the text is written in many steps (start-up),
// and then lay the text out once. Layer-internal.

#include <QPlainTextDocumentLayout>

class TextAreaLayout : public QPlainTextDocumentLayout {
public:
    explicit TextAreaLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

    // From now on a change only drops the layouts of the paragraphs it
    // touched; nothing is laid out unless asked for by LaidOut().
    void Suspend();
    // Lays the whole text out again as after one change of all of it.
    void Resume();

    // The block laid out at the current width, suspended or not: the same
    // lines as an unsuspended layout would have made.
    void LayOut(const QTextBlock& block) const;

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    bool suspended_ = false;
    bool changedWhileSuspended_ = false;
};
