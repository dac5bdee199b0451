#pragma once
// An entry of a pop-up menu: its caption, its shortcut (shown in the menu and
// active in the whole window), whether it is checked right now, and what a
// click does. An entry with sub-items is a submenu; an empty caption is a
// separator. Made into QActions once (menuactions.h).

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

// Every member has its initializer, so that an entry may name only the
// members it needs ({.caption = ..., .onClick = ...}).
struct MenuEntry {
    QString caption{};                // "&Open…"; & marks the mnemonic
    QList<QKeySequence> shortCuts{};  // the platform's own for a standard key (QKeySequence::keyBindings); none
    std::function<void()> onClick{};
    std::function<bool()> checked{};  // none: not checkable; else a radio item
    std::vector<MenuEntry> subItems{};
    bool radio = true;                // with `checked`: false shows a check box of its own
};
