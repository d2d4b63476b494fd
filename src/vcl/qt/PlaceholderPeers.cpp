// SPDX-License-Identifier: MIT
// Form placeholders as a framed Qt box with a label.
#include <QApplication>
#include <QFrame>
#include <QLabel>

#include "vcl/native/NativePlaceholders.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

std::unique_ptr<TWindowPeer> CreatePlaceholderPeer(TWinControl& Control, const std::string& Caption) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto* Box = new QFrame(qt::ParentContainer(Control));
    Box->setFrameStyle(QFrame::Box | QFrame::Plain);
    Box->setLineWidth(1);
    auto* Label = new QLabel(QString::fromStdString(Caption), Box);
    Label->setTextFormat(Qt::PlainText);
    Label->setMargin(2);
    Label->move(1, 1);
    Label->adjustSize();
    // The label lies beneath the children the box holds, and lets the mouse through.
    Label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label->lower();
    return std::make_unique<qt::TQtWindowPeer>(Box);
}

} // namespace vcl::native
