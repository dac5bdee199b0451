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

#include <QString>
#include <QStringList>

#include <memory>

class Fcitx5InProcess {
public:
    // Every input method of the addon (MIRONG_FCITX5_INPUT_METHODS).
    static QStringList AddonInputMethods()
    {
        return QStringLiteral(MIRONG_FCITX5_INPUT_METHODS).split(u',', Qt::SkipEmptyParts);
    }

    Fcitx5InProcess()
    {
        fcitx::setupTestingEnvironment(MIRONG_FCITX5_BUILD_DIR, {MIRONG_FCITX5_BUILD_ADDONS},
                                       {MIRONG_FCITX5_BUILD_DATA});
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
    bool Press(const fcitx::Key& key)
    {
        fcitx::KeyEvent press(context_, key, false);
        context_->keyEvent(press);
        fcitx::KeyEvent release(context_, key, true);
        context_->keyEvent(release);
        return press.accepted();
    }

    // Keys by Fcitx's names ("h", "Shift+E", "BackSpace", "Control+c"),
    // one after another, each pressed and released; "+Shift_L" only presses
    // a key and "-Shift_L" releases it. True when the input method took the
    // last key-down.
    bool Type(const QString& keys)
    {
        bool taken = false;
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (name.startsWith(u'+') || name.startsWith(u'-')) {
                fcitx::KeyEvent event(context_, fcitx::Key(name.mid(1).toStdString()), name.startsWith(u'-'));
                context_->keyEvent(event);
                if (name.startsWith(u'+'))
                    taken = event.accepted();
            } else {
                taken = Press(fcitx::Key(name.toStdString()));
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
