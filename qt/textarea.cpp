#include "qt/textarea.h"

#include "qt/clipboard.h"
#include "qt/droppedfiles.h"
#include "qt/linebreaks.h"
#include "qt/textareaeditor.h"
#include "qt/textarealayout.h"
#include "qt/menuactions.h"

#include "qt/errors.h"
#include "qt/keyboardstate.h"
#include "qt/keytyping.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QAction>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QMenu>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// A copy's or a drag's exact code units (UTF-16, the machine's byte order)
// beside the text other programs read.
const QString kExactTextFormat = QStringLiteral("application/x-mirong-code-units");

// The document keeps U+2029 between paragraphs; the text area's text breaks
// its lines with LF, as Qt's plain text does.
QString WithLineBreaks(QString raw)
{
    return raw.replace(QChar::ParagraphSeparator, u'\n');
}

// The code units [from, to) of one paragraph, read without copying the rest.
// Not through a text cursor: placing one works out the caret's x, which
// shapes the line and leaves the paragraph's shaping data allocated, so
// reading every line (printing) kept that data for the whole text.
QString DocumentRange(const QTextDocument* document, qsizetype from, qsizetype to)
{
    QString range;
    range.reserve(to - from);
    for (qsizetype position = from; position < to; ++position)
        range.append(document->characterAt(static_cast<int>(position)));
    return range;
}
// The keys with which Qt's editor removes or inserts text itself.
bool EditsText(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier))
        return true;
    for (const QKeySequence::StandardKey edit :
         {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Delete, QKeySequence::Backspace,
          QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine}) {
        if (event.matches(edit))
            return true;
    }
    return false;
}

// The same key with other modifiers or another text.
QKeyEvent Reworded(const QKeyEvent& event, Qt::KeyboardModifiers modifiers, const QString& text)
{
    return QKeyEvent(event.type(), event.key(), modifiers, event.nativeScanCode(), event.nativeVirtualKey(),
                     event.nativeModifiers(), text, event.isAutoRepeat(), event.count());
}
} // namespace

template <class Edit>
void TextArea::EditAsStep(bool typing, Edit&& edit)
{
    // Qt merges edits made outside an edit block by its own rule; in a block
    // of its own each edit stays a step apart, and the typing run grows by
    // joining the last block. The block starts at the caret, which is where
    // undo puts the caret back unless the edit began right there.
    QTextCursor cursor = editor_->textCursor();
    joiningRun_ = typing && JoinsTypingRun();
    if (joiningRun_)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    typingNow_ = typing;
    typingStep_ = false;
    edit(cursor);
    cursor.endEditBlock();
    typingNow_ = false;
    joiningRun_ = false;
    // Qt lays the text out again only when the block ends; the caret may be
    // placed (and its line found) only then.
    editor_->setTextCursor(cursor);
    editor_->ensureCursorVisible();
    if (typingStep_) {
        runOpen_ = true;
        runCaret_ = editor_->textCursor().position();
    }
}

// ---- Qt's editor -------------------------------------------------------------

TextAreaEditor::TextAreaEditor(QWidget* parent, TextArea& owner) : QPlainTextEdit(parent), owner_(owner)
{
    // A document of our own, for a layout that start-up can hold off.
    auto* doc = new QTextDocument(this);
    layout_ = new TextAreaLayout(doc);
    doc->setDocumentLayout(layout_);
    setDocument(doc);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        ++contentRevision_;
        if (removed != 0 || added != 0)
            emit owner_.TextChanged();
    });
    // A step that no typing edit made (ours or Qt's own: a cut, a paste, a
    // drop from the context menu or the mouse) ends the typing run.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        if (owner_.typingNow_)
            owner_.typingStep_ = true;
        else
            owner_.runOpen_ = false;
        // Qt reports a joined edit block again as it closes; undo still
        // takes the whole run back in one step.
        emit owner_.HistoryMoved(owner_.joiningRun_ ? HistoryMove::MergedIntoStep : HistoryMove::NewStep);
    });
}

QMimeData* TextAreaEditor::createMimeDataFromSelection() const
{
    // Copy, cut and drag give other programs the text in the form the owner
    // chose, breaks as LF as Linux programs write them; a text area of ours
    // takes the code units back as they were, so moving text about keeps
    // what the keys wrote.
    auto* data = new QMimeData;
    const QString shown = owner_.SelectedText();
    data->setText(owner_.OutgoingText ? owner_.OutgoingText(shown) : shown);
    const QString selected = WithCrLf(shown);
    data->setData(kExactTextFormat, QByteArray(reinterpret_cast<const char*>(selected.utf16()),
                                               selected.size() * qsizetype(sizeof(char16_t))));
    return data;
}

void TextAreaEditor::insertFromMimeData(const QMimeData* source)
{
    const QByteArray exact = source->data(kExactTextFormat);
    if (exact.isEmpty() || exact.size() % qsizetype(sizeof(char16_t)) != 0) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData own;
    own.setText(QString(reinterpret_cast<const QChar*>(exact.constData()), exact.size() / qsizetype(sizeof(char16_t))));
    QPlainTextEdit::insertFromMimeData(&own);
}

void TextAreaEditor::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> standard(createStandardContextMenu(event->pos()));
    // Qt's Undo and Redo entries go through the text area's own, which end
    // the typing run as the keys do.
    for (QAction* action : standard->actions()) {
        const bool undo = action->objectName() == QLatin1String("edit-undo");
        if (!undo && action->objectName() != QLatin1String("edit-redo"))
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, undo] { undo ? owner_.Undo() : owner_.Redo(); });
    }
    if (owner_.contextActions_.isEmpty()) {
        standard->exec(event->globalPos());
        return;
    }
    // Our items first, then Qt's entries, shared with the standard menu that
    // keeps them: an action moved out of its menu loses its submenu.
    QMenu menu;
    RefreshMenuActions(owner_.contextActions_);
    menu.addActions(owner_.contextActions_);
    menu.addSeparator();
    menu.addActions(standard->actions());
    menu.exec(event->globalPos());
}

bool TextAreaEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // Declined, a drag of files goes on to the window, which opens them. Files
    // copied in a file manager still paste as their text.
    const bool pasted = source == QGuiApplication::clipboard()->mimeData();
    return (pasted || LocalFilesOf(source).isEmpty()) && QPlainTextEdit::canInsertFromMimeData(source);
}

bool TextAreaEditor::UndoKey(QKeyEvent* event)
{
    // Qt's Redo is Ctrl+Shift+Z or Ctrl+Y depending on the platform; the text
    // area takes both everywhere.
    const QKeyCombination chord(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    if (event->matches(QKeySequence::Undo)) {
        owner_.Undo();
    } else if (event->matches(QKeySequence::Redo) || chord == (Qt::ControlModifier | Qt::Key_Y)
               || chord == (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)) {
        owner_.Redo();
    } else {
        return false;
    }
    event->accept();
    return true;
}

void TextAreaEditor::keyPressEvent(QKeyEvent* event)
{
    KeyTyping* typing = owner_.keyTyping_;
    if (!typing) {
        HandleKey(event);
        return;
    }
    KeyTyped typed{false, event->text()};
    RunHandler([&] { typed = typing->TypeKey(KeystrokeOf(*event)); });
    if (typed.taken) {
        TypeCharacters(typed.text);
        event->accept();
        return;
    }
    if (typed.text == event->text()) {
        HandleKey(event);
        return;
    }
    // Dropping the characters drops only the typing: the key's own meaning
    // stays (Ctrl+A still selects all where the platform spells it "a").
    QKeyEvent kept = Reworded(*event, event->modifiers(), typed.text);
    HandleKey(&kept);
    event->setAccepted(typed.text.isEmpty() || kept.isAccepted());
}

void TextAreaEditor::HandleKey(QKeyEvent* event)
{
    if (UndoKey(event))
        return;
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        // The text knows one line break, CR LF: Shift+Return breaks the line
        // as Return does instead of writing Qt's line separator U+2028.
        QKeyEvent plain = Reworded(*event, event->modifiers() & ~Qt::ShiftModifier, event->text());
        HandleKey(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    TypeAsStep(event);
}

void TextAreaEditor::TypeCharacters(const QString& text)
{
    if (Typed(text, Qt::NoModifier))
        owner_.EditAsStep(true, [&](QTextCursor& cursor) { cursor.insertText(text); });
}

bool TextAreaEditor::Typed(const QString& text, Qt::KeyboardModifiers modifiers)
{
    // The characters Qt's editor would type for the key: printable ones,
    // invisible format marks, private-use code points and whole surrogate
    // pairs, not with Ctrl or Ctrl+Shift (those are shortcuts).
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

void TextAreaEditor::TypeAsStep(QKeyEvent* event)
{
    // Typed characters are typing, written here so that they join the typing
    // run; Return is written here too. Every other key that changes the text
    // (Backspace, Delete, cut, paste) is Qt's own and a step of its own: Qt
    // would merge a removal into the removal before it, but never across an
    // edit block. (Not by clearing the modified flag for the key: that loses
    // the point where the text was saved.)
    if (Typed(event->text(), event->modifiers())) {
        const QString text = event->text();
        owner_.EditAsStep(true, [&](QTextCursor& cursor) { cursor.insertText(text); });
        event->accept();
        return;
    }
    // Qt's Return can leave two steps (on an empty text it first sets the
    // paragraph's format); a line break is one.
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        owner_.EditAsStep(false, [](QTextCursor& cursor) { cursor.insertBlock(); });
        event->accept();
        return;
    }
    // Only around keys that edit: inside an edit block Qt's cursor does not
    // read the lines shown, so Home, End, Up and Down would go by paragraph.
    if (!EditsText(*event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor block = textCursor();
    block.beginEditBlock();
    QPlainTextEdit::keyPressEvent(event);
    block.endEditBlock();
}

void TextAreaEditor::EnsureLayoutWidth() const
{
    auto* self = const_cast<TextAreaEditor*>(this);
    self->ensurePolished();
    // The scroll area places its viewport on its own resize; the text is laid
    // out on the viewport's resize.
    for (QWidget* widget : {static_cast<QWidget*>(self), self->viewport()}) {
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent resize(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resize);
        }
    }
}

QTextBlock TextAreaEditor::LaidOutBlock(const QTextBlock& block) const
{
    // Qt lays out only what it paints; this lays the block out at the current
    // width, also while start-up holds the layout off.
    if (block.isValid())
        layout_->LayOut(block);
    return block;
}

// ---- the text area --------------------------------------------------------------

TextArea::TextArea(QWidget* parent, const QString& name)
{
    editor_ = new TextAreaEditor(parent, *this);
    editor_->setObjectName(name);
    setObjectName(name);
    // Lives and dies with the widget that shows it.
    setParent(editor_);
}

void TextArea::SetContextMenuActions(QList<QAction*> actions)
{
    for (QAction* action : std::as_const(contextActions_))
        editor_->removeAction(action);
    contextActions_ = std::move(actions);
    editor_->addActions(contextActions_);
}

void TextArea::MarkSpans(SpanFinder finder)
{
    delete spanMarks_;
    spanMarks_ = new SpanMarks(*editor_, std::move(finder));
}

std::vector<std::pair<qsizetype, qsizetype>> TextArea::MarkedSpans() const
{
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    if (spanMarks_) {
        for (const auto& [start, end] : spanMarks_->Marked())
            spans.emplace_back(start, end);
    }
    return spans;
}

void TextArea::SetTextFont(const LayoutFont& font)
{
    if (font == font_)
        return;
    font_ = font;
    ApplyFont();
}

void TextArea::SetTextFont(const QString& family, int points)
{
    SetTextFont(LayoutFont{family, -PixelsOfPoints(points, 96), font_.bold});
}

void TextArea::SetFontFamily(const QString& family)
{
    SetTextFont(LayoutFont{family, font_.height, font_.bold});
}

int TextArea::FontPoints() const
{
    return -PointsOfPixels(font_.height, 96);
}

void TextArea::ApplyFont()
{
    editor_->setFont(font_.At(layoutScale_));
    emit FontChanged();
}

void TextArea::SetLayoutScale(double scale)
{
    layoutScale_ = scale;
    // The same font drawn smaller or larger: no change of the font itself.
    editor_->setFont(font_.At(scale));
}

qsizetype TextArea::SelectionStart() const
{
    return editor_->textCursor().selectionStart();
}

void TextArea::SetCaret(qsizetype position)
{
    PlaceCaret(position, position);
}

qsizetype TextArea::SelectionLength() const
{
    const QTextCursor cursor = editor_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextArea::Select(qsizetype start, qsizetype length)
{
    // As the caret goes first: a start past the end selects nothing.
    const qsizetype from = InDocument(start);
    PlaceCaret(from, from + length);
}

QString TextArea::SelectedText() const
{
    return WithLineBreaks(editor_->textCursor().selectedText());
}

void TextArea::TypeText(const QString& text)
{
    EditAsStep(true, [&](QTextCursor& cursor) { cursor.insertText(text); });
}

void TextArea::ReplaceBeforeSelection(qsizetype length, const QString& text)
{
    const int to = static_cast<int>(SelectionStart());
    const int from = static_cast<int>(qMax<qsizetype>(0, to - length));
    EditAsStep(true, [&](QTextCursor& cursor) {
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.insertText(text);
    });
}

QString TextArea::Text() const
{
    return WithLineBreaks(editor_->document()->toRawText());
}

bool TextArea::IsEmpty() const
{
    return editor_->document()->isEmpty();
}

QString TextArea::TextBefore(qsizetype position, qsizetype count) const
{
    const QTextDocument* document = editor_->document();
    QString before;
    for (qsizetype at = InDocument(position); at > 0 && before.size() < count; --at) {
        const QChar unit = document->characterAt(static_cast<int>(at - 1));
        before.prepend(unit == QChar::ParagraphSeparator ? QStringLiteral("\r\n") : QString(unit));
    }
    return before.right(count);
}

qsizetype TextArea::PositionBefore(qsizetype position, qsizetype count) const
{
    const QTextDocument* document = editor_->document();
    qsizetype at = InDocument(position);
    for (qsizetype left = count; at > 0 && left > 0; --at)
        left -= document->characterAt(static_cast<int>(at - 1)) == QChar::ParagraphSeparator ? 2 : 1;
    return at;
}

qsizetype TextArea::InDocument(qsizetype position) const
{
    // The document's last position is before its final paragraph separator.
    return qBound(qsizetype(0), position, qsizetype(editor_->document()->characterCount() - 1));
}

void TextArea::SetText(const QString& text)
{
    if (WithLf(text) == Text())
        return;
    ReplaceAll(text, 0);
}

void TextArea::Clear()
{
    ReplaceAll(QString(), 0);
}

void TextArea::Undo()
{
    runOpen_ = false;
    if (!CanUndo())
        return;
    editor_->undo();
    emit HistoryMoved(HistoryMove::Undo);
}

void TextArea::Redo()
{
    runOpen_ = false;
    if (!CanRedo())
        return;
    editor_->redo();
    emit HistoryMoved(HistoryMove::Redo);
}

bool TextArea::CanUndo() const
{
    return editor_->document()->isUndoAvailable();
}

bool TextArea::CanRedo() const
{
    return editor_->document()->isRedoAvailable();
}

void TextArea::ClearUndo()
{
    runOpen_ = false;
    editor_->document()->clearUndoRedoStacks();
    emit HistoryCleared();
}

void TextArea::StartNewStep()
{
    runOpen_ = false;
}

bool TextArea::JoinsTypingRun() const
{
    const QTextCursor caret = editor_->textCursor();
    return runOpen_ && !caret.hasSelection() && caret.position() == runCaret_;
}

void TextArea::SelectAll()
{
    editor_->selectAll();
}

void TextArea::CopyToClipboard()
{
    const QString selected = SelectedText();
    if (selected.isEmpty())
        return;
    SetClipboardText(selected);
}

void TextArea::ReplaceAll(const QString& text, qsizetype caret)
{
    // Not setPlainText or clear: they forget the undo history.
    EditAsStep(false, [&](QTextCursor& cursor) {
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    });
    PlaceCaret(caret, caret);
}

void TextArea::BeginUpdate()
{
    if (updateDepth_++ == 0)
        editor_->Layout().Suspend();
}

void TextArea::EndUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    editor_->Layout().Resume();
    editor_->ensureCursorVisible();
}

void TextArea::SetFocus()
{
    editor_->setFocus(Qt::OtherFocusReason);
}

void TextArea::SetAccessibleName(const QString& name)
{
    editor_->setAccessibleName(name);
}

VisualLine TextArea::VisualLineAt(qsizetype position) const
{
    editor_->EnsureLayoutWidth();
    const QTextDocument* document = editor_->document();
    const int documentPosition = static_cast<int>(InDocument(position));
    const QTextBlock block = editor_->LaidOutBlock(document->findBlock(documentPosition));
    const QTextLayout* layout = block.layout();
    const int inBlock = documentPosition - block.position();
    int index = 0;
    while (index + 1 < layout->lineCount() && layout->lineAt(index + 1).textStart() <= inBlock)
        ++index;
    const QTextLine line = layout->lineAt(index);
    const qsizetype lineStart = block.position() + line.textStart();
    return {lineStart, DocumentRange(document, lineStart, lineStart + line.textLength())};
}

void TextArea::PlaceCaret(qsizetype anchor, qsizetype position)
{
    QTextCursor cursor(editor_->document());
    cursor.setPosition(static_cast<int>(InDocument(anchor)));
    cursor.setPosition(static_cast<int>(InDocument(position)), QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    editor_->ensureCursorVisible();
}

// ---- visual lines ---------------------------------------------------------

qsizetype VisualLineList::Count() const
{
    const TextAreaEditor& editor = textArea_.QtView();
    editor.EnsureLayoutWidth();
    const QTextDocument* doc = editor.document();
    qsizetype count = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        count += editor.LaidOutBlock(block).layout()->lineCount();
    // An empty last paragraph is the line after a final line break, or the empty text.
    if (doc->lastBlock().length() == 1)
        --count;
    return count;
}

QString VisualLineList::operator[](qsizetype index) const
{
    if (index < 0)
        return {};
    const TextAreaEditor& editor = textArea_.QtView();
    editor.EnsureLayoutWidth();
    const QTextDocument* doc = editor.document();
    const qreal width = editor.viewport()->width();
    if (walk_.revision != editor.ContentRevision() || walk_.width != width || walk_.font != doc->defaultFont()
        || index < walk_.firstLine) {
        walk_ = {editor.ContentRevision(), width, doc->defaultFont(), 0, 0};
    }
    qsizetype first = walk_.firstLine;
    for (QTextBlock block = doc->findBlockByNumber(walk_.blockNumber); block.isValid(); block = block.next()) {
        const QTextLayout* lines = editor.LaidOutBlock(block).layout();
        if (index < first + lines->lineCount()) {
            walk_.blockNumber = block.blockNumber();
            walk_.firstLine = first;
            const QTextLine line = lines->lineAt(static_cast<int>(index - first));
            const qsizetype start = block.position() + line.textStart();
            return DocumentRange(doc, start, start + line.textLength());
        }
        first += lines->lineCount();
    }
    return {};
}

void TextArea::AppendLine(const QString& text)
{
    // The text ends at a line start exactly when its last paragraph is empty:
    // the text is empty, or it ends with a line break.
    const bool atLineStart = editor_->document()->lastBlock().length() == 1;
    const QString added = atLineStart ? text + u'\n' : u'\n' + text;
    EditAsStep(false, [&](QTextCursor& cursor) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(added);
    });
}
