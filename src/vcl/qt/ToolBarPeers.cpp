// SPDX-License-Identifier: MIT
// Tool bars (a widget that draws its edges) and tool buttons (Qt's tool button; a widget that draws
// a divider's line for separators and dividers).
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>

#include "vcl/native/NativeToolBars.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

class TToolBarWidget : public qt::TControlWidget {
  public:
    TToolBarWidget(TToolBar& Bar, QWidget* Parent) : TControlWidget(Bar, Parent, false) {}

  protected:
    void paintEvent(QPaintEvent* Event) override {
        TControlWidget::paintEvent(Event);
        auto* Bar = static_cast<TToolBar*>(Control());
        if (!Bar) return;
        QPainter Painter(this);
        const QColor Light = qt::ToQColor(clBtnHighlight), Dark = qt::ToQColor(clBtnShadow);
        // One pixel line per edge style, outer first: a lowered line is dark, a raised one light.
        const auto LineColour = [&](TEdgeStyle Style) { return Style == esLowered ? Dark : Light; };
        const int W = width(), H = height();
        int Offset = 0;
        for (const TEdgeStyle Style : {Bar->EdgeOuter(), Bar->EdgeInner()}) {
            if (Style == esNone) continue;
            const QColor C = LineColour(Style);
            if (Bar->EdgeBorders() & ebTop) Painter.fillRect(0, Offset, W, 1, C);
            if (Bar->EdgeBorders() & ebLeft) Painter.fillRect(Offset, 0, 1, H, C);
            if (Bar->EdgeBorders() & ebBottom) Painter.fillRect(0, H - 1 - Offset, W, 1, C);
            if (Bar->EdgeBorders() & ebRight) Painter.fillRect(W - 1 - Offset, 0, 1, H, C);
            ++Offset;
        }
    }
};

// A separator's or divider's place on the bar: a divider draws a lowered vertical line in its middle.
class TToolSpacerWidget : public QWidget {
  public:
    TToolSpacerWidget(TToolButton& Button, QWidget* Parent) : QWidget(Parent), FButton(&Button) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!FButton || FButton->Style() != tbsDivider) return;
        QPainter Painter(this);
        const int X = width() / 2 - 1;
        Painter.fillRect(X, 2, 1, std::max(0, height() - 4), qt::ToQColor(clBtnShadow));
        Painter.fillRect(X + 1, 2, 1, std::max(0, height() - 4), qt::ToQColor(clBtnHighlight));
    }

  private:
    TToolButton* FButton;
};

} // namespace

std::unique_ptr<TWindowPeer> CreateToolBarPeer(TToolBar& Bar) {
    if (!GuiRunning()) return nullptr;
    return std::make_unique<qt::TQtWindowPeer>(new TToolBarWidget(Bar, qt::ParentContainer(Bar)));
}

std::unique_ptr<TWindowPeer> CreateToolButtonPeer(TToolButton& Button) {
    if (!GuiRunning()) return nullptr;
    if (Button.IsSpacer())
        return std::make_unique<qt::TQtWindowPeer>(
            new TToolSpacerWidget(Button, qt::ParentContainer(Button)));
    auto* Widget = new QToolButton(qt::ParentContainer(Button));
    Widget->setFocusPolicy(Qt::NoFocus); // a tool button never takes the focus
    QObject::connect(Widget, &QToolButton::clicked, Widget,
                     [&Button] { GuardedCall([&Button] { Button.Click(); }); });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyToolButton(TWindowPeer& Peer, TToolButton& Button) {
    QWidget* Widget = static_cast<qt::TQtWindowPeer&>(Peer).Widget();
    auto* Tool = qobject_cast<QToolButton*>(Widget);
    if (!Tool) {
        if (Widget) Widget->update();
        return;
    }
    const TToolBar* Bar = Button.ToolBar();
    // Without images the caption is all a button can show; with them, only where the bar asks.
    const bool HasImages = Bar && Bar->Images();
    const bool ShowCaption = !HasImages || (Bar->ShowCaptions() && Button.ShowCaption());
    Tool->setText(ShowCaption ? QString::fromStdString(Button.Caption()) : QString());
    Tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Tool->setAutoRaise(!Bar || Bar->Flat());
    Tool->setCheckable(Button.Style() == tbsCheck);
    Tool->setChecked(Button.Down());
}

} // namespace vcl::native
