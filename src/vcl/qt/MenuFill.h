// SPDX-License-Identifier: MIT
// Qt menus built from an item tree: shared by popup menus and a form's menu bar.
#pragma once

#include <QMenu>

#include "vcl/Menus.h"

namespace vcl::native {

// The caption with its accelerator as Qt marks it: "&&" stays a literal ampersand in both.
QString MenuText(const TMenuItem& Item);
// Appends Source's visible sub-items to Target; each action carries its item in data(). With
// OwnShortcuts the actions take the items' shortcuts; otherwise the shortcut is only shown, because
// the form dispatches its menu's shortcuts itself (one path, after KeyPreview).
void FillMenu(QMenu& Target, const TMenuItem& Source, bool OwnShortcuts);
// The item an action of a filled menu stands for, if it is still in Root's tree (a handler may have
// changed the menu while it ran); nullptr otherwise.
TMenuItem* ChosenItem(const TMenuItem& Root, const QAction* Chosen);

} // namespace vcl::native
