/*
 * Turns a tree of menu items into Qt menus, and into shortcut actions on a widget. Both walks
 * recurse into sub-items and run the handlers through RunHandler. A menu reads the enabled and
 * checked states once, while it is being filled, so it has to be filled anew to show later states;
 * a shortcut asks for the enabled state at each press.
 */
#include "platform/popupmenu.h"

#include "platform/errors.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {
void Connect(QAction& action, const TMenuItem& item)
{
    if (item.onClick) {
        // The lambda holds its own copy of the handler, so the action does not depend on the item
        // living on.
        QObject::connect(&action, &QAction::triggered, &action,
                         [onClick = item.onClick] { RunHandler(onClick); });
    }
}
} // namespace

void FillMenu(QMenu& menu, const std::vector<TMenuItem>& items)
{
    // The exclusive group that neighbouring radio items share. A separator, a plain item or a
    // check item ends it, and the next radio item then opens another; a submenu does not end it.
    // For radio, radio, separator, radio, the first two exclude each other and the last is in a
    // group of its own.
    QActionGroup* radios = nullptr;
    for (const TMenuItem& item : items) {
        if (item.caption.isEmpty()) {
            menu.addSeparator();
            radios = nullptr;
            continue;
        }
        if (!item.subItems.empty()) {
            QMenu* sub = menu.addMenu(item.caption);
            FillMenu(*sub, item.subItems);
            continue;
        }
        QAction* action = menu.addAction(item.caption);
        if (!item.shortCut.isEmpty())
            action->setShortcut(QKeySequence(item.shortCut, QKeySequence::PortableText));
        if (item.enabled)
            action->setEnabled(item.enabled());
        if (item.checked && !item.radio) {
            action->setCheckable(true);
            action->setChecked(item.checked());
            radios = nullptr;
        } else if (item.checked) {
            if (!radios) {
                radios = new QActionGroup(&menu);
                radios->setExclusive(true);
            }
            action->setCheckable(true);
            action->setChecked(item.checked());
            radios->addAction(action);
        } else {
            radios = nullptr;
        }
        Connect(*action, item);
    }
}

QList<QAction*> AddShortcuts(QWidget& widget, const std::vector<TMenuItem>& items)
{
    QList<QAction*> actions;
    for (const TMenuItem& item : items) {
        if (!item.subItems.empty())
            actions += AddShortcuts(widget, item.subItems);
        if (item.shortCut.isEmpty() || !item.onClick)
            continue;
        auto* action = new QAction(item.caption, &widget);
        action->setShortcut(QKeySequence(item.shortCut, QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        // The whole item is copied, since both its enabled and its onClick are needed long after
        // this loop.
        QObject::connect(action, &QAction::triggered, action, [item] {
            if (!item.enabled || item.enabled())
                RunHandler(item.onClick);
        });
        widget.addAction(action);
        actions << action;
    }
    return actions;
}
