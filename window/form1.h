#pragma once
// The main window: 57 character keys, 9 command buttons, the text area and
// the font dialog, with the handlers bound to their events.

#include "commands/document.h"
#include "keyset/components.h"
#include "keyset/keylookup.h"
#include "platform/button.h"
#include "platform/fontdialog.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "window/windowtyping.h"

#include <array>
#include <memory>

class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    TButton* btGa = nullptr;
    TButton* btQa = nullptr;
    TButton* btKa = nullptr;
    TButton* btZa = nullptr;
    TButton* btJa = nullptr;
    TButton* btCa = nullptr;
    TButton* btNga = nullptr;
    TButton* btU = nullptr;
    TButton* btI = nullptr;
    TButton* btA = nullptr;
    TButton* btO = nullptr;
    TMemo* TntMemo1 = nullptr;
    TButton* btDa = nullptr;
    TButton* btTa = nullptr;
    TButton* btNya = nullptr;
    TButton* btVa = nullptr;
    TButton* btFa = nullptr;
    TButton* btPa = nullptr;
    TButton* btNa = nullptr;
    TButton* btYa = nullptr;
    TButton* btMa = nullptr;
    TButton* btBa = nullptr;
    TButton* btSa = nullptr;
    TButton* btWa = nullptr;
    TButton* btLa = nullptr;
    TButton* btRa = nullptr;
    TButton* btKha = nullptr;
    TButton* btHa = nullptr;
    TButton* btXa = nullptr;
    TButton* btSad = nullptr;
    TButton* btYar = nullptr;
    TButton* btCek = nullptr;
    TButton* btSya = nullptr;
    TButton* btiKu = nullptr;
    TButton* btKra = nullptr;
    TButton* btKal = nullptr;
    TButton* btPAE = nullptr;
    TButton* btPU = nullptr;
    TButton* btPI = nullptr;
    TButton* btBor = nullptr;
    TButton* btPE = nullptr;
    TButton* btPO = nullptr;
    TButton* btEh = nullptr;
    TButton* btHij = nullptr;
    TButton* btDua = nullptr;
    TButton* btTil = nullptr;
    TButton* btOpa = nullptr;
    TButton* btLim = nullptr;
    TButton* btGen = nullptr;
    TButton* btTuj = nullptr;
    TButton* btDal = nullptr;
    TButton* btSal = nullptr;
    TButton* btSap = nullptr;
    TButton* btSpasi = nullptr;
    TButton* btKlip = nullptr;
    TButton* Button1 = nullptr;
    TButton* btnTa = nullptr;
    TButton* btWa2 = nullptr;
    TButton* btP2 = nullptr;
    TButton* btEnter = nullptr;
    TButton* btUpperU = nullptr;
    TFontDialog* FontDialog1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* btRiak = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TButton* btnPrint = nullptr;
    TButton* Button5 = nullptr;

    void TntButtonClick(TObject* Sender);
    void btKlipClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void btEnterClick(TObject* Sender);
    void Button2Click(TObject* Sender);
    void btSpasiClick(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, KeyboardKey& Key, const Keystroke& Stroke);
    void TntMemo1KeyPress(TObject* Sender, char16_t& Key);
    void Button4Click(TObject* Sender);
    void btnPrintClick(TObject* Sender);
    void Button5Click(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDropFiles(TObject* Sender, const QStringList& Paths);
    void TntMemo1Change(TObject* Sender);

    // Runs start-up once the components exist: the start-up text, then a
    // text left behind by a program that ended, or the file the program was
    // given (`mirong FILE`: arguments {FILE}).
    void Start(const QStringList& arguments);

    // The file behind the text.
    TDocument& Document() const { return *document_; }
    // A typing style chosen from the Mode button's or the text area's menu.
    void TypingStyleClick(TypingStyle style);

    TypingStyle CurrentTypingStyle() const { return typing_.Style(); }

    // The key or command button that is that component (not the text area).
    TButton& KeyNamed(ComponentId key) const;

private:
    void CreateComponents();
    void BindEvents();
    void DescribeKeys();
    void BuildMenus();
    void DescribeCharacterKeys();

    void OpenCommandLineFile(const QStringList& arguments);

    // The text area's context menu, made once; its shortcuts work in the whole window.
    QList<QAction*> contextActions_;
    // The typing styles, in the text area's submenu and the Mode button's menu alike.
    QList<QAction*> styleActions_;
    std::array<TButton*, kComponentCount> buttons_{};
    // The keys by component, as start-up, typing and the font button reach them.
    const KeyLookup keys_ = [this](ComponentId key) -> TButton& { return KeyNamed(key); };
    std::unique_ptr<TDocument> document_;
    WindowTyping typing_;
};
