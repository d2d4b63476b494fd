// SPDX-License-Identifier: MIT
// Panels (a widget that draws its frame and caption), group boxes and radio groups (Qt's group box)
// and bevels (a widget that draws its lines and lets the mouse through).
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <vector>

#include "vcl/native/NativePanels.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

// One bevel of Width pixels inside Rect (shrunk by it): light top and left, dark bottom and right
// for a raised cut, the other way round for a lowered one; a space cut draws nothing.
void DrawBevel(QPainter& Painter, QRect& Rect, TBevelCut Cut, int Width) {
    // bvNone returns without shrinking Rect, while bvSpace draws nothing but still shrinks it by
    // Width.
    if (Cut == bvNone) return;
    const QColor Light = qt::ToQColor(clBtnHighlight), Dark = qt::ToQColor(clBtnShadow);
    const QColor TopLeft = Cut == bvRaised ? Light : Dark, BottomRight = Cut == bvRaised ? Dark : Light;
    // Stops once the rectangle is empty. For example, a bevel 3 wide on a 4 by 4 rectangle draws
    // two rings and then stops at 0 by 0.
    for (int I = 0; I < Width && Rect.width() > 0 && Rect.height() > 0; ++I) {
        if (Cut != bvSpace) {
            Painter.fillRect(QRect(Rect.left(), Rect.top(), Rect.width(), 1), TopLeft);
            Painter.fillRect(QRect(Rect.left(), Rect.top(), 1, Rect.height()), TopLeft);
            Painter.fillRect(QRect(Rect.left(), Rect.bottom(), Rect.width(), 1), BottomRight);
            Painter.fillRect(QRect(Rect.right(), Rect.top(), 1, Rect.height()), BottomRight);
        }
        // Each ring lies one pixel inside the one before it.
        Rect.adjust(1, 1, -1, -1);
    }
}

class TPanelWidget : public qt::TControlWidget {
  public:
    TPanelWidget(TPanel& Panel, QWidget* Parent) : TControlWidget(Panel, Parent, false) {}

  protected:
    void paintEvent(QPaintEvent* Event) override {
        TControlWidget::paintEvent(Event);
        auto* Panel = static_cast<TPanel*>(Control());
        if (!Panel) return;
        QPainter Painter(this);
        QRect R = rect();
        // A single border is a one-pixel frame. drawRect is given a rectangle one pixel smaller
        // because the pen's outline reaches one pixel past its right and bottom edges.
        if (Panel->BorderStyle() == bsSingle) {
            Painter.setPen(qt::ToQColor(clWindowFrame));
            Painter.drawRect(R.adjusted(0, 0, -1, -1));
            R.adjust(1, 1, -1, -1);
        }
        DrawBevel(Painter, R, Panel->BevelOuter(), Panel->BevelWidth());
        // Working inwards: outer bevel, a gap of BorderWidth, inner bevel. The caption is laid out
        // in the area that is left.
        R.adjust(Panel->BorderWidth(), Panel->BorderWidth(), -Panel->BorderWidth(), -Panel->BorderWidth());
        DrawBevel(Painter, R, Panel->BevelInner(), Panel->BevelWidth());
        if (Panel->Caption().empty()) return;
        const int Horizontal = Panel->Alignment() == taLeftJustify    ? Qt::AlignLeft
                               : Panel->Alignment() == taRightJustify ? Qt::AlignRight
                                                                      : Qt::AlignHCenter;
        Painter.setPen(palette().color(QPalette::WindowText));
        Painter.setFont(font());
        // TextShowMnemonic draws an ampersand as an underline under the next character.
        Painter.drawText(R, Horizontal | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         QString::fromStdString(Panel->Caption()));
    }
};

class TGroupBoxPeer : public qt::TQtWindowPeer {
  public:
    using TQtWindowPeer::TQtWindowPeer;
    // Plain group boxes and radio groups both use this peer; the caption becomes the QGroupBox
    // title.
    void SetCaption(const std::string& Caption) override {
        if (auto* Box = qobject_cast<QGroupBox*>(Widget())) Box->setTitle(QString::fromStdString(Caption));
    }
};

// The radio buttons of a radio group, placed in columns over the area below the caption: rows of
// equal height, columns of equal width, filled column by column as the classic group does.
class TRadioGroupWidget : public QGroupBox {
  public:
    TRadioGroupWidget(TRadioGroup& Group, QWidget* Parent) : QGroupBox(Parent), FGroup(&Group) {}

    void Rebuild(const TRadioGroup& Group) {
        const int Count = Group.Items().Count();
        while (int(FButtons.size()) > Count) {
            delete FButtons.back();
            FButtons.pop_back();
        }
        while (int(FButtons.size()) < Count) {
            auto* Button = new QRadioButton(this);
            // Auto-exclusivity is off; which button is checked comes only from ItemIndex at each
            // rebuild.
            Button->setAutoExclusive(false);
            const int Index = int(FButtons.size());
            // Index is captured by value, and it stays correct because buttons are only ever
            // removed from the end.
            QObject::connect(Button, &QRadioButton::clicked, this, [this, Index] {
                TRadioGroup* G = FGroup;
                GuardedCall([G, Index] { G->ItemChosenByUser(Index); });
            });
            Button->show();
            FButtons.push_back(Button);
        }
        for (int I = 0; I < Count; ++I) {
            FButtons[size_t(I)]->setText(QString::fromStdString(Group.Items().Strings(I)));
            // An ItemIndex that matches no button, such as -1, leaves every button unchecked.
            FButtons[size_t(I)]->setChecked(I == Group.ItemIndex());
        }
        // Arrange divides by FColumns, so Columns must be at least 1.
        FColumns = Group.Columns();
        Arrange();
    }

  protected:
    void resizeEvent(QResizeEvent* Event) override {
        QGroupBox::resizeEvent(Event);
        Arrange();
    }

  private:
    void Arrange() {
        if (FButtons.empty()) return;
        const int Count = int(FButtons.size());
        // Rows is Count divided by columns, rounded up. For example, 5 items in 2 columns give 3
        // rows: items 0 to 2 in column 0 and items 3 and 4 in column 1.
        const int Rows = (Count + FColumns - 1) / FColumns;
        // The buttons start 2 px below a caption line of the font's height, with 8 px margins at
        // the sides and 4 px at the bottom.
        const int Top = QFontMetrics(font()).height() + 2;
        const int Width = std::max(0, width() - 16) / FColumns;
        const int Height = std::max(0, height() - Top - 4);
        for (int I = 0; I < Count; ++I) {
            const int Column = I / Rows, Row = I % Rows;
            // Row edges are computed by proportion so rounding spreads evenly. For example, Height
            // 100 in 3 rows gives edges at 0, 33, 66 and 100 below Top, so heights of 33, 33 and
            // 34.
            const int Y = Top + Height * Row / Rows, Next = Top + Height * (Row + 1) / Rows;
            FButtons[size_t(I)]->setGeometry(8 + Column * Width, Y, Width, std::max(1, Next - Y));
        }
    }

    TRadioGroup* FGroup;
    std::vector<QPointer<QRadioButton>> FButtons;
    int FColumns = 1;
};

class TBevelWidget : public QWidget {
  public:
    TBevelWidget(TBevel& Bevel, QWidget* Parent) : QWidget(Parent), FBevel(&Bevel) {
        // Clicks and mouse moves pass through to whatever lies beneath the bevel.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        const QColor Light = qt::ToQColor(clBtnHighlight), Dark = qt::ToQColor(clBtnShadow);
        // Every style other than bsLowered is drawn raised.
        const bool Lowered = FBevel->Style() == bsLowered;
        const QColor First = Lowered ? Dark : Light, Second = Lowered ? Light : Dark;
        const int W = width(), H = height();
        // A line is a pair of one-pixel lines, the dark one first for a lowered bevel.
        const auto HLine = [&](int Y) {
            Painter.fillRect(0, Y, W, 1, First);
            Painter.fillRect(0, Y + 1, W, 1, Second);
        };
        const auto VLine = [&](int X) {
            Painter.fillRect(X, 0, 1, H, First);
            Painter.fillRect(X + 1, 0, 1, H, Second);
        };
        switch (FBevel->Shape()) {
        case bsBox:
            Painter.fillRect(0, 0, W, 1, First);
            Painter.fillRect(0, 0, 1, H, First);
            Painter.fillRect(0, H - 1, W, 1, Second);
            Painter.fillRect(W - 1, 0, 1, H, Second);
            break;
        case bsFrame:
            Painter.setPen(First);
            // Two rectangles offset by one pixel: the first colour shows at the top and left, the
            // second at the bottom and right, which gives an etched frame.
            Painter.drawRect(0, 0, W - 2, H - 2);
            Painter.setPen(Second);
            Painter.drawRect(1, 1, W - 2, H - 2);
            break;
        case bsTopLine:
            HLine(0);
            break;
        case bsBottomLine:
            // H - 2 keeps both one-pixel lines of the pair inside the widget; VLine(W - 2) below
            // does the same for width.
            HLine(H - 2);
            break;
        case bsLeftLine:
            VLine(0);
            break;
        case bsRightLine:
            VLine(W - 2);
            break;
        case bsSpacer:
            break;
        }
    }

  private:
    TBevel* FBevel;
};

} // namespace

std::unique_ptr<TWindowPeer> CreatePanelPeer(TPanel& Panel) {
    if (!GuiRunning()) return nullptr;
    return std::make_unique<qt::TQtWindowPeer>(new TPanelWidget(Panel, qt::ParentContainer(Panel)));
}

std::unique_ptr<TWindowPeer> CreateGroupBoxPeer(TGroupBox& Box) {
    if (!GuiRunning()) return nullptr;
    return std::make_unique<TGroupBoxPeer>(new QGroupBox(qt::ParentContainer(Box)));
}

std::unique_ptr<TWindowPeer> CreateRadioGroupPeer(TRadioGroup& Group) {
    if (!GuiRunning()) return nullptr;
    return std::make_unique<TGroupBoxPeer>(new TRadioGroupWidget(Group, qt::ParentContainer(Group)));
}

// Only a TRadioGroupWidget is rebuilt; a peer with any other widget is ignored.
void ApplyRadioGroup(TWindowPeer& Peer, TRadioGroup& Group) {
    if (auto* Widget = dynamic_cast<TRadioGroupWidget*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget()))
        Widget->Rebuild(Group);
}

std::unique_ptr<TWindowPeer> CreateBevelPeer(TBevel& Bevel) {
    if (!GuiRunning()) return nullptr;
    return std::make_unique<qt::TQtWindowPeer>(new TBevelWidget(Bevel, qt::ParentContainer(Bevel)));
}

int GroupBoxCaptionHeight(const TControl& Box) {
    // Without a QGuiApplication no font can be measured, so a fixed 13 is returned.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 13;
    // Measures the control's own font as mapped to Qt, so the height follows font changes.
    return QFontMetrics(qt::ToQFont(ControlFont(Box))).height();
}

} // namespace vcl::native
