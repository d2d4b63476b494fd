// SPDX-License-Identifier: MIT
// A control's own font and background colour on its widget (ParentFont and ParentColor off).
//
// Qt hands a widget's font and palette down to its children unless they set their own, which is the
// classic ParentFont and ParentColor rule; so a control that shows its parent's font or colour leaves
// its widget alone, and only the first own font or colour marks the widget, so that going back to
// the parent's can undo it. Controls that never had either (the demonstration's) are never touched.
// clDefault, which the other designer stores, is the widget's own default colour: Qt's palette for
// that kind of widget, not a colour of its own.
#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "vcl/native/NativeAppearance.h"
#include "vcl/qt/FontMapping.h"

namespace vcl::native {

namespace {

constexpr const char* OwnFontMark = "vclOwnFont";
constexpr const char* OwnColorMark = "vclOwnColor";

void SetTextColor(QPalette& Palette, const QColor& Color) {
    for (const auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Palette.setColor(Role, Color);
}

void SetBackgroundColor(QPalette& Palette, const QColor& Color) {
    for (const auto Role : {QPalette::Window, QPalette::Base, QPalette::Button})
        Palette.setColor(Role, Color);
}

} // namespace

void ApplyControlAppearance(TWindowPeer& Peer, const TControl& Control) {
    // Any peer: a program's or a test's own peer may stand for the window (no widget: nothing to do).
    auto* Widget = static_cast<QWidget*>(Peer.NativeWindow());
    if (!Widget) return;
    // A window that paints itself (an LED array) draws its own colours from the control; its widget
    // keeps taking the palette of whatever holds it.
    if (const auto* Win = dynamic_cast<const TWinControl*>(&Control);
        Win && Win->WindowHandle() && Win->WindowHandle()->SelfPainted)
        return;
    const QWidget* Parent = Widget->parentWidget();
    QPalette Palette = Widget->palette();
    bool PaletteChanged = false;
    if (!Control.ParentFont()) {
        Widget->setFont(qt::ToQFont(Control.Font()));
        const TColor Text = Control.Font().Color();
        SetTextColor(Palette, Text == clDefault ? QApplication::palette(Widget).color(QPalette::WindowText)
                                                : qt::ToQColor(Text));
        Widget->setProperty(OwnFontMark, true);
        PaletteChanged = true;
    } else if (Widget->property(OwnFontMark).toBool()) {
        Widget->setFont(QFont());
        if (Parent) SetTextColor(Palette, Parent->palette().color(QPalette::WindowText));
        Widget->setProperty(OwnFontMark, false);
        PaletteChanged = true;
    }
    const TColor Shown = Control.ShownColor();
    if (Shown == clDefault) {
        if (Widget->property(OwnColorMark).toBool()) {
            const QPalette Default = QApplication::palette(Widget);
            for (const auto Role : {QPalette::Window, QPalette::Base, QPalette::Button})
                Palette.setColor(Role, Default.color(Role));
            Widget->setProperty(OwnColorMark, false);
            PaletteChanged = true;
        }
    } else if (!Control.ParentColor() || Shown != clBtnFace || Widget->property(OwnColorMark).toBool()) {
        SetBackgroundColor(Palette, qt::ToQColor(Shown));
        Widget->setProperty(OwnColorMark, true);
        PaletteChanged = true;
    }
    if (PaletteChanged) Widget->setPalette(Palette);
}

} // namespace vcl::native
