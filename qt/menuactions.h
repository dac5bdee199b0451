#pragma once
// Menu items made into QActions once, when the window is built: the same
// actions serve every menu that shows them and the shortcuts of the window
// they are added to.

#include "qt/menuentry.h"

#include <QList>

class QAction;
class QWidget;

// One action per item, owned by `owner`, in item order: a separator for an
// item without caption, a submenu's action (its menu owned by `owner` too) for
// one with sub-items. Checkable items next to one another that are radio items
// form one exclusive group. A shortcut works once the action is added to a
// widget, in that widget's whole window.
QList<QAction*> MakeMenuActions(QWidget& owner, const std::vector<MenuEntry>& items);

// Reads every checkable action's state from its item again, submenus included:
// for a state that changed behind the menu's back.
void RefreshMenuActions(const QList<QAction*>& actions);
