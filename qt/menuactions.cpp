/*
 * Turns menu entries into actions, recursively for submenus, and later brings the check marks up
 * to date by asking each entry's callback again. An entry that is neither separator nor submenu
 * becomes an ItemAction, which keeps its own copy of that callback, so a refresh needs the action
 * list but not the entries. Separators have neither menu nor callback and are passed over.
 */
#include "qt/menuactions.h"

#include "qt/errors.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>

namespace {
// An action that knows where its checked state comes from.
class ItemAction : public QAction {
public:
    ItemAction(const MenuEntry& item, QObject& owner) : QAction(item.caption, &owner), checked_(item.checked)
    {
        if (!item.shortCuts.isEmpty()) {
            setShortcuts(item.shortCuts);
            setShortcutContext(Qt::WindowShortcut);
        }
        if (checked_) {
            setCheckable(true);
            setChecked(checked_());
        }
        if (item.onClick)
            connect(this, &QAction::triggered, this, [onClick = item.onClick] { RunHandler(onClick); });
    }

    // A programmatic check emits toggled but not triggered, so refreshing does not run the entry's
    // click handler.
    void Refresh()
    {
        if (checked_)
            setChecked(checked_());
    }

private:
    std::function<bool()> checked_;
};
} // namespace

QList<QAction*> MakeMenuActions(QWidget& owner, const std::vector<MenuEntry>& items)
{
    QList<QAction*> actions;
    QActionGroup* radios = nullptr;
    for (const MenuEntry& item : items) {
        // Entries A and B, a separator, then C, all radio items, give two groups: {A, B} and {C}.
        // A plain entry, a submenu or a check box between them splits the run in the same way.
        const bool radio = item.checked && item.radio && item.subItems.empty() && !item.caption.isEmpty();
        if (!radio)
            radios = nullptr;
        if (item.caption.isEmpty()) {
            auto* separator = new QAction(&owner);
            separator->setSeparator(true);
            actions << separator;
        } else if (!item.subItems.empty()) {
            auto* menu = new QMenu(item.caption, &owner);
            // The nested call starts with no group of its own, so a run of radio items does not
            // continue into or out of a submenu.
            menu->addActions(MakeMenuActions(owner, item.subItems));
            actions << menu->menuAction();
        } else {
            auto* action = new ItemAction(item, owner);
            if (radio) {
                if (!radios) {
                    radios = new QActionGroup(&owner);
                    radios->setExclusive(true);
                }
                radios->addAction(action);
            }
            actions << action;
        }
    }
    return actions;
}

void RefreshMenuActions(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu())
            RefreshMenuActions(menu->actions());
        else if (auto* item = dynamic_cast<ItemAction*>(action))
            item->Refresh();
    }
}
