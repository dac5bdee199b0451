#pragma once
// Qt's editor behind a TextArea, whose positions are its document's. Only the
// layer and tests that look at what Qt shows use this class; everything else
// speaks TextArea.

#include <QPlainTextEdit>
#include <QTextBlock>

class TextAreaLayout;
class TextArea;

class TextAreaEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    TextAreaEditor(QWidget* parent, TextArea& owner);

    TextArea& Owner() const { return owner_; }

    // Wrapping depends on the width; a hidden widget learns it only when its
    // pending resize is delivered, which we do here rather than wait for show.
    void EnsureLayoutWidth() const;
    // The block, laid out at the current width.
    QTextBlock LaidOutBlock(const QTextBlock& block) const;

    // Counts every change of the text, so that cached readings know when to go.
    int ContentRevision() const { return contentRevision_; }

    TextAreaLayout& Layout() const { return *layout_; }

    // What copy, cut and a drag carry (public for the tests that read a drag).
    QMimeData* createMimeDataFromSelection() const override;

    // The first paragraph on screen, and a paragraph's rectangle in the
    // viewport's coordinates.
    QTextBlock FirstShownBlock() const { return firstVisibleBlock(); }
    QRectF ShownGeometry(const QTextBlock& block) const
    {
        return blockBoundingGeometry(block).translated(contentOffset());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A file from a file manager is the window's to open, not text to insert.
    bool canInsertFromMimeData(const QMimeData* source) const override;

private:
    friend class TextArea;
    // The key as the text area handles it once the typing has had it.
    void HandleKey(QKeyEvent* event);
    // Characters a taken key leaves for the text, typed as its key would.
    void TypeCharacters(const QString& text);
    // Qt's own handling of a key, as one step of the undo history.
    void TypeAsStep(QKeyEvent* event);
    bool UndoKey(QKeyEvent* event);
    static bool Typed(const QString& text, Qt::KeyboardModifiers modifiers);

    TextArea& owner_;
    TextAreaLayout* layout_ = nullptr;
    int contentRevision_ = 0;
};
