#pragma once
// Fcitx 5 in process for the tests and the benchmark: Fcitx itself with only
// its test frontend and test input method beside our addon, loaded from the
// build tree (the paths come from tests/fcitx5.cmake). An input context of the
// test frontend shows its preedit as Qt's and GTK's input contexts do; every
// string committed to it is kept.

#include <fcitx-utils/testing.h>
#include <fcitx/addonmanager.h>
#include <fcitx/event.h>
#include <fcitx/inputcontext.h>
#include <fcitx/inputcontextmanager.h>
#include <fcitx/inputmethodgroup.h>
#include <fcitx/inputmethodmanager.h>
#include <fcitx/inputpanel.h>
#include <fcitx/instance.h>
#include <testfrontend_public.h>
#include <testim_public.h>

#include "core/typing/inputmethodfront.h"
#include "inputmethodtable.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The input context of a program's text field that offers its text around
// the caret, as Qt's and GTK's fields do: a commit goes in at the caret, a
// deletion of surrounding text takes effect, and the field reports its text
// anew after each change.
class TextFieldContext : public fcitx::InputContext {
public:
    explicit TextFieldContext(fcitx::InputContextManager& manager) : InputContext(manager, "mirong-test-field")
    {
        created();
        setCapabilityFlags(fcitx::CapabilityFlags{fcitx::CapabilityFlag::Preedit,
                                                  fcitx::CapabilityFlag::SurroundingText});
    }
    ~TextFieldContext() override { destroy(); }

    const char* frontend() const override { return "mirong-test-field"; }

    // The field's text with the caret at its end.
    void SetText(const std::u16string& text)
    {
        text_ = text;
        caret_ = text.size();
        Report();
    }
    const std::u16string& Text() const { return text_; }
    // A click: the caret moves to `at` (code units), and the field reports it.
    void MoveCaret(std::size_t at)
    {
        caret_ = std::min(at, text_.size());
        Report();
    }
    QString Preedit() { return QString::fromStdString(inputPanel().clientPreedit().toString()); }

protected:
    void commitStringImpl(const std::string& text) override
    {
        const std::u16string units = Utf16Of(text);
        text_.insert(caret_, units);
        caret_ += units.size();
        Report();
    }
    void deleteSurroundingTextImpl(int offset, unsigned int size) override
    {
        // Code points from the caret, as the frameworks count.
        std::size_t start = caret_;
        for (int i = 0; i > offset && start > 0; --i)
            start -= start >= 2 && text_[start - 1] >= 0xDC00 && text_[start - 1] <= 0xDFFF ? 2 : 1;
        std::size_t end = start;
        for (unsigned int i = 0; i < size && end < text_.size(); ++i)
            end += text_[end] >= 0xD800 && text_[end] <= 0xDBFF ? 2 : 1;
        text_.erase(start, end - start);
        caret_ = start;
        Report();
    }
    void forwardKeyImpl(const fcitx::ForwardKeyEvent&) override {}
    void updatePreeditImpl() override {}

private:
    void Report()
    {
        const unsigned int caret = unsigned(CodePointCount(std::u16string_view(text_).substr(0, caret_)));
        surroundingText().setText(Utf8Of(text_), caret, caret);
        updateSurroundingText();
    }

    std::u16string text_;
    std::size_t caret_ = 0;
};

class Fcitx5InProcess {
public:
    // The input method the addon must have for each style the engine has:
    // "mirong-<setting>".
    static QStringList AddonInputMethods()
    {
        QStringList names;
        for (const TypingStyleRow& row : kTypingStyles)
            names << QString::fromStdString(InputMethodOf(row.style));
        return names;
    }

    // moreData: further Fcitx data folders, for input methods of the caller's
    // own (an inputmethod/NAME.conf in each).
    explicit Fcitx5InProcess(const std::vector<std::string>& moreData = {})
    {
        std::vector<std::string> data{MIRONG_FCITX5_BUILD_DATA};
        data.insert(data.end(), moreData.begin(), moreData.end());
        fcitx::setupTestingEnvironment(MIRONG_FCITX5_BUILD_DIR, {MIRONG_FCITX5_BUILD_ADDONS}, data);
        static char name[] = "mirong-fcitx5-test", disable[] = "--disable=all",
                    enable[] = "--enable=testim,testfrontend,mirong";
        char* argv[] = {name, disable, enable};
        instance_ = std::make_unique<fcitx::Instance>(3, argv);
        instance_->addonManager().registerDefaultLoader(nullptr);
        instance_->initialize();

        // The test input method's "keyboard-us" first, then ours.
        fcitx::InputMethodGroup group = instance_->inputMethodManager().currentGroup();
        group.inputMethodList().clear();
        group.inputMethodList().emplace_back("keyboard-us");
        for (const QString& inputMethod : AddonInputMethods())
            group.inputMethodList().emplace_back(inputMethod.toStdString());
        group.setDefaultInputMethod("");
        instance_->inputMethodManager().setGroup(group);

        commitWatch_ = instance_->watchEvent(
            fcitx::EventType::InputContextCommitString, fcitx::EventWatcherPhase::PreInputMethod,
            [this](fcitx::Event& event) {
                commits_ << QString::fromStdString(static_cast<fcitx::CommitStringEvent&>(event).text());
            });
        frontend_ = instance_->addonManager().addon("testfrontend");
    }

    ~Fcitx5InProcess()
    {
        if (context_)
            DestroyContext();
        commitWatch_.reset();
        instance_.reset();
    }

    fcitx::Instance& Instance() { return *instance_; }
    bool Loaded() const { return frontend_ != nullptr; }

    // A new focused input context that shows a preedit of its own.
    void CreateContext()
    {
        uuid_ = frontend_->call<fcitx::ITestFrontend::createInputContext>("mirong-fcitx5-test");
        context_ = instance_->inputContextManager().findByUUID(uuid_);
        context_->setCapabilityFlags(fcitx::CapabilityFlag::Preedit);
        context_->focusIn();
        commits_.clear();
    }

    void DestroyContext()
    {
        frontend_->call<fcitx::ITestFrontend::destroyInputContext>(uuid_);
        context_ = nullptr;
    }

    fcitx::InputContext& Context() { return *context_; }

    void Use(const QString& inputMethod)
    {
        instance_->setCurrentInputMethod(context_, inputMethod.toStdString(), true);
    }
    QString CurrentInputMethod() { return QString::fromStdString(instance_->inputMethod(context_)); }

    // A key-down and its key-up; true when the input method took the key-down.
    bool Press(const fcitx::Key& key) { return Press(*context_, key); }
    static bool Press(fcitx::InputContext& context, const fcitx::Key& key)
    {
        fcitx::KeyEvent press(&context, key, false);
        context.keyEvent(press);
        fcitx::KeyEvent release(&context, key, true);
        context.keyEvent(release);
        return press.accepted();
    }

    // A key by Fcitx's name ("h", "Shift+E", "BackSpace", "Control+c") with
    // the key code a US keyboard gives it, as Fcitx's frontends report keys.
    static fcitx::Key KeyNamed(const QString& name)
    {
        const fcitx::Key named(name.toStdString());
        const int evdev = UsEvdevCode(name.split(u'+').last());
        return fcitx::Key(named.sym(), named.states(), evdev == 0 ? 0 : evdev + 8);
    }

    // Keys by name (KeyNamed), one after another, each pressed and released;
    // "+Shift_L" only presses a key and "-Shift_L" releases it. True when the
    // input method took the last key-down.
    bool Type(const QString& keys) { return Type(*context_, keys); }
    static bool Type(fcitx::InputContext& context, const QString& keys)
    {
        bool taken = false;
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (name.startsWith(u'+') || name.startsWith(u'-')) {
                fcitx::KeyEvent event(&context, KeyNamed(name.mid(1)), name.startsWith(u'-'));
                context.keyEvent(event);
                if (name.startsWith(u'+'))
                    taken = event.accepted();
            } else {
                taken = Press(context, KeyNamed(name));
            }
        }
        return taken;
    }

    QString ClientPreedit() { return QString::fromStdString(context_->inputPanel().clientPreedit().toString()); }
    QString PanelPreedit() { return QString::fromStdString(context_->inputPanel().preedit().toString()); }

    QStringList& Commits() { return commits_; }

private:
    std::unique_ptr<fcitx::Instance> instance_;
    std::unique_ptr<fcitx::HandlerTableEntry<fcitx::EventHandler>> commitWatch_;
    fcitx::AddonInstance* frontend_ = nullptr;
    fcitx::ICUUID uuid_{};
    fcitx::InputContext* context_ = nullptr;
    QStringList commits_;
};
