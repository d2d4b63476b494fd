// SPDX-License-Identifier: MIT
// Status bars (a widget that draws the panels), splitters (a bar with the resize cursor) and scroll
// boxes (a scroll area whose content holds the children's windows).
#include <QApplication>
#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include "vcl/native/NativeLayoutCtrls.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

class TStatusBarWidget : public qt::TControlWidget {
  public:
    TStatusBarWidget(TStatusBar& Bar, QWidget* Parent) : TControlWidget(Bar, Parent, false) {}

  protected:
    void paintEvent(QPaintEvent* Event) override {
        // The base paints first, so frames and captions land on top of it.
        TControlWidget::paintEvent(Event);
        // Control() may be null, which is checked next; the cast requires the control to be a
        // TStatusBar.
        auto* Bar = static_cast<TStatusBar*>(Control());
        if (!Bar) return;
        QPainter Painter(this);
        Painter.setFont(font());
        const QColor Text = palette().color(QPalette::WindowText);
        const QColor Light = qt::ToQColor(clBtnHighlight), Dark = qt::ToQColor(clBtnShadow);
        const auto Draw = [&](QRect R, const std::string& Caption, TAlignment Alignment,
                              TStatusPanelBevel Bevel) {
            // A bevel is four one-pixel lines. A lowered bevel has dark top and left edges and
            // light bottom and right edges; a raised one is the reverse.
            if (Bevel != pbNone) {
                const QColor TopLeft = Bevel == pbLowered ? Dark : Light,
                             BottomRight = Bevel == pbLowered ? Light : Dark;
                Painter.fillRect(QRect(R.left(), R.top(), R.width(), 1), TopLeft);
                Painter.fillRect(QRect(R.left(), R.top(), 1, R.height()), TopLeft);
                // QRect::bottom() and right() are the last row and column inside R (top + height -
                // 1), so all four lines stay within the panel.
                Painter.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), BottomRight);
                Painter.fillRect(QRect(R.right(), R.top(), 1, R.height()), BottomRight);
            }
            const int H = Alignment == taCenter         ? Qt::AlignHCenter
                          : Alignment == taRightJustify ? Qt::AlignRight
                                                        : Qt::AlignLeft;
            Painter.setPen(Text);
            // The text is inset 3 px at the sides and 1 px at the top and bottom, and centred
            // vertically.
            Painter.drawText(R.adjusted(3, 1, -3, -1), H | Qt::AlignVCenter, QString::fromStdString(Caption));
        };
        // In simple mode one left-aligned text without a bevel covers the whole bar, and the
        // panels are not drawn.
        if (Bar->SimplePanel()) {
            Draw(rect(), Bar->SimpleText(), taLeftJustify, pbNone);
            return;
        }
        const std::vector<TRect> Rects = Bar->PanelRects();
        for (size_t I = 0; I < Rects.size(); ++I) {
            const TStatusPanel* P = Bar->Panels().Items(int(I));
            const TRect& R = Rects[I];
            Draw(QRect(R.Left, R.Top, R.Width(), R.Height()), P->Text(), P->Alignment(), P->Bevel());
        }
    }
};

// The scrolled content: as large as its children need, so the area shows scroll bars for the rest.
class TScrollContent : public QWidget {
  public:
    explicit TScrollContent(TScrollBox& Box) : FBox(&Box) {}
    // The size comes from the box's ContentSize, not from Qt's child widgets, and is at least 1 by
    // 1.
    void Fit() {
        const TPoint Size = FBox->ContentSize();
        resize(std::max(Size.X, 1), std::max(Size.Y, 1));
    }

  protected:
    void childEvent(QChildEvent* Event) override {
        QWidget::childEvent(Event);
        // Each child added is watched, so its later moves and resizes refit the content.
        if (Event->added()) Event->child()->installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // Refits after a child moves or resizes; the event itself goes on unchanged.
        if (Event->type() == QEvent::Move || Event->type() == QEvent::Resize) Fit();
        return QWidget::eventFilter(Watched, Event);
    }

  private:
    TScrollBox* FBox;
};

class TScrollBoxPeer : public qt::TQtWindowPeer {
  public:
    TScrollBoxPeer(QScrollArea* Area, TScrollContent* Content) : TQtWindowPeer(Area), FContent(Content) {}
    // Children are placed in the content widget, not in the scroll area, so they scroll with it.
    // Container() becomes null once the content is destroyed.
    [[nodiscard]] QWidget* Container() const override { return FContent.data(); }

  private:
    QPointer<TScrollContent> FContent;
};

} // namespace

std::unique_ptr<TWindowPeer> CreateStatusBarPeer(TStatusBar& Bar) {
    if (!GuiRunning()) return nullptr;
    return std::make_unique<qt::TQtWindowPeer>(new TStatusBarWidget(Bar, qt::ParentContainer(Bar)));
}

std::unique_ptr<TWindowPeer> CreateSplitterPeer(TSplitter& Splitter) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new qt::TControlWidget(Splitter, qt::ParentContainer(Splitter), false);
    // A left- or right-aligned splitter sits between columns and drags sideways, so it gets the
    // horizontal split cursor; every other alignment gets the vertical one.
    const bool Across = Splitter.Align() == alLeft || Splitter.Align() == alRight;
    Widget->setCursor(Across ? Qt::SplitHCursor : Qt::SplitVCursor);
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

std::unique_ptr<TWindowPeer> CreateScrollBoxPeer(TScrollBox& Box) {
    if (!GuiRunning()) return nullptr;
    auto* Area = new QScrollArea(qt::ParentContainer(Box));
    auto* Content = new TScrollContent(Box);
    Area->setWidget(Content);
    // With resizing off, the area keeps the content at the size Fit gives instead of stretching it
    // to the viewport, so scroll bars appear when the content is larger.
    Area->setWidgetResizable(false);
    Area->setFrameShape(Box.BorderStyle() == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    const Qt::ScrollBarPolicy Policy = Box.AutoScroll() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    Area->setHorizontalScrollBarPolicy(Policy);
    Area->setVerticalScrollBarPolicy(Policy);
    // Sizes the content once before any child exists.
    Content->Fit();
    return std::make_unique<TScrollBoxPeer>(Area, Content);
}

} // namespace vcl::native
