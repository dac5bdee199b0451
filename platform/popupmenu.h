#pragma once
// Builds Qt menus and window-wide shortcuts from TMenuItems. Layer-internal.

#include "platform/menuitem.h"

#include <QList>

class QAction;
class QMenu;
class QWidget;

// Adds the items to the menu; enabled and checked states are read as the
// menu is about to show.
void FillMenu(QMenu& menu, const std::vector<TMenuItem>& items);

// One action per item (and sub-item) that has a shortcut, owned by and
// added to the widget, so the shortcut works wherever the focus is in its window.
QList<QAction*> AddShortcuts(QWidget& widget, const std::vector<TMenuItem>& items);
