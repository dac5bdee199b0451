#pragma once
// The main window: 57 character keys made from the layout table, the command
// buttons, the text area and the font dialog.

#include "qt/documentfiles.h"
#include "core/script/components.h"
#include "qt/keylookup.h"
#include "qt/button.h"
#include "qt/fontdialog.h"
#include "qt/form.h"
#include "qt/textarea.h"
#include "qt/windowtyping.h"

#include <QList>
#include <array>
#include <memory>

class QAction;

class MainWindow : public TForm {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Runs start-up once the components exist: the start-up text, then a
    // text left behind by a program that ended, or the file the program was
    // given (`mirong FILE`: arguments {FILE}).
    void Start(const QStringList& arguments);

    TextArea* textArea = nullptr;
    // Shows AGREE under the start-up notice; once agreed to, CLEAR empties the text.
    TButton* clearButton = nullptr;
    // Switches between Latin and Batak typing; its right-click menu chooses the typing style.
    TButton* modeButton = nullptr;
    TButton* fontButton = nullptr;
    TButton* aboutButton = nullptr;
    // Does nothing: the designed window has it.
    TButton* infoButton = nullptr;
    TButton* printButton = nullptr;
    // Copies the whole text to the clipboard.
    TButton* klipButton = nullptr;
    TButton* spaceButton = nullptr;
    TButton* enterButton = nullptr;
    TFontDialog* fontDialog = nullptr;

    // The key or command button that is that component (not the text area).
    TButton* Key(ComponentId key) const { return buttons_[key.Index()]; }

    // The file behind the text.
    DocumentFiles& Document() const { return *document_; }
    // A typing style chosen from the Mode button's or the text area's menu.
    void TypingStyleClick(TypingStyle style);

    // Offers unsaved text for saving; false keeps the window open.
    bool CanClose() override;

    TypingStyle CurrentTypingStyle() const { return typing_->Style(); }
    // Keys pressed in the window write Batak letters (the Mode button switches).
    bool BatakMode() const { return typing_->BatakMode(); }
    // What Batak mode makes of a key pressed in the window.
    KeyTyping& Typing() const { return *typing_; }

protected:
    void FilesDropped(const QStringList& paths) override;

signals:
    // A key wrote what it writes: clicked, or through Batak mode's typing.
    void KeyWritten(ComponentId key);

private:
    void CreateComponents();
    void BindEvents();
    void DescribeKeys();
    void BuildMenus();
    void DescribeCharacterKeys();
    void OpenCommandLineFile(const QStringList& arguments);

    // What the keys and buttons do.
    // What the key writes, clicked or reached through Batak mode's typing.
    void WriteKey(ComponentId key);
    void ClearClicked();
    void ModeClicked();

    std::array<TButton*, kComponentCount> buttons_{};
    // The keys by component, as start-up, typing and the font button reach them.
    const KeyLookup keys_ = [this](ComponentId key) -> TButton& { return *Key(key); };
    std::unique_ptr<DocumentFiles> document_;
    std::unique_ptr<WindowTyping> typing_;
    // The text area's context menu, made once; its shortcuts work in the whole window.
    QList<QAction*> contextActions_;
    // The typing styles, in the text area's submenu and the Mode button's menu alike.
    QList<QAction*> styleActions_;
};
