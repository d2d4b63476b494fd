// SPDX-License-Identifier: MIT
// Labels and buttons as Qt's own widgets.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <climits>
#include <string>

#include "vcl/StdCtrls.h"
#include "vcl/native/NativeStdCtrls.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::qt {

namespace {

class TQtLabelPeer : public TQtWindowPeer {
  public:
    using TQtWindowPeer::TQtWindowPeer;
    void SetCaption(const std::string& Caption) override {
        if (auto* Label = qobject_cast<QLabel*>(Widget())) Label->setText(QString::fromStdString(Caption));
    }
};

class TQtButtonPeer : public TQtWindowPeer {
  public:
    using TQtWindowPeer::TQtWindowPeer;
    void SetCaption(const std::string& Caption) override {
        if (auto* Button = qobject_cast<QPushButton*>(Widget()))
            Button->setText(QString::fromStdString(Caption));
    }
};

} // namespace

} // namespace vcl::qt

namespace vcl::native {

std::unique_ptr<TWindowPeer> CreateLabelPeer(TLabel& Label) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QLabel(qt::ParentContainer(Label));
    Widget->setTextFormat(Qt::PlainText);
    Widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Widget->setMargin(0);
    // Text on its parent: the mouse goes to whatever lies beneath, as with the classic label.
    Widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Text on its parent also lies beneath every windowed control there, as with the classic label:
    // below the lowest sibling that is not a label, above the labels made before it. So a control
    // over a label covers it, and repainting the control never repaints the label.
    if (QWidget* Parent = Widget->parentWidget())
        for (QObject* Sibling : Parent->children())
            if (auto* W = qobject_cast<QWidget*>(Sibling); W && W != Widget && !qobject_cast<QLabel*>(W)) {
                Widget->stackUnder(W);
                break;
            }
    return std::make_unique<qt::TQtLabelPeer>(Widget);
}

namespace {

// The caption as rich text with its accelerator underlined (only used when it has one, so that
// plain captions keep the plain text layout).
QString UnderlinedCaption(const std::string& Caption) {
    const int Position = HotkeyPosition(Caption);
    const QString Shown = QString::fromStdString(StripHotkey(Caption));
    // The offset counts bytes of UTF-8; Qt counts UTF-16 units.
    const int At = int(QString::fromUtf8(StripHotkey(Caption).substr(0, size_t(Position))).size());
    const int Length = At < Shown.size() && Shown.at(At).isHighSurrogate() ? 2 : 1;
    const auto Escape = [](const QString& Text) {
        return Text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    };
    return QLatin1String("<span style=\"white-space:pre-wrap\">") + Escape(Shown.left(At)) +
           QLatin1String("<u>") + Escape(Shown.mid(At, Length)) + QLatin1String("</u>") +
           Escape(Shown.mid(At + Length)) + QLatin1String("</span>");
}

Qt::Alignment LabelAlignment(const TLabel& Label) {
    Qt::Alignment A = Label.Alignment() == taCenter         ? Qt::AlignHCenter
                      : Label.Alignment() == taRightJustify ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    A |= Label.Layout() == tlCenter   ? Qt::AlignVCenter
         : Label.Layout() == tlBottom ? Qt::AlignBottom
                                      : Qt::AlignTop;
    return A;
}

} // namespace

void ApplyLabel(TWindowPeer& Peer, const TLabel& Source) {
    auto* Label = qobject_cast<QLabel*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget());
    if (!Label) return;
    const std::string& Caption = Source.Caption();
    if (Source.ShowAccelChar() && HotkeyPosition(Caption) >= 0) {
        Label->setTextFormat(Qt::RichText);
        Label->setText(UnderlinedCaption(Caption));
    } else {
        Label->setTextFormat(Qt::PlainText);
        Label->setText(QString::fromStdString(Source.ShowAccelChar() ? StripHotkey(Caption) : Caption));
    }
    Label->setWordWrap(Source.WordWrap());
    Label->setAlignment(LabelAlignment(Source));
    Label->setAutoFillBackground(!Source.Transparent() && !Source.ParentColor());
    // Alt with the accelerator focuses FocusControl; one shortcut per label, remade on each change.
    delete Label->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
    if (const char Key = Source.Accelerator()) {
        auto* Shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Key)), Label);
        Shortcut->setContext(Qt::WindowShortcut);
        TLabel* Target = const_cast<TLabel*>(&Source);
        QObject::connect(Shortcut, &QShortcut::activated, Label, [Target] {
            GuardedCall([Target] {
                if (TWinControl* Focus = Target->FocusControl()) Focus->SetFocus();
            });
        });
    }
}

std::unique_ptr<TWindowPeer> CreateButtonPeer(TButton& Button) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QPushButton(qt::ParentContainer(Button));
    Widget->setAutoDefault(false);
    QObject::connect(Widget, &QPushButton::clicked, Widget,
                     [&Button] { GuardedCall([&Button] { Button.Click(); }); });
    return std::make_unique<qt::TQtButtonPeer>(Widget);
}

void ApplyButtonDefault(TWindowPeer& Peer, bool Default) {
    if (auto* Button = qobject_cast<QPushButton*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget()))
        Button->setDefault(Default);
}

namespace {

// One text measurement asked of Qt. Labels of one form mostly repeat their font and often their
// caption (an empty one measures as one blank), and Qt's text layout costs far more than reading a
// label: the last answer is given again for the same question in the same application.
struct TExtentQuestion {
    const QCoreApplication* App = nullptr;
    qreal Dpi = 0; // the primary screen's, which QFontMetrics measures for
    std::string FontName;
    int FontHeight = 0;
    TFontStyles FontStyle = 0;
    std::string Text;
    int WrapWidth = 0;
    bool operator==(const TExtentQuestion&) const = default;
};

} // namespace

std::optional<TPoint> TextExtent(const TFont& Font, const std::string& Text, int WrapWidth) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return std::nullopt;
    static TExtentQuestion LastQuestion;
    static TPoint LastAnswer;
    const QScreen* Screen = QGuiApplication::primaryScreen();
    TExtentQuestion Question{QCoreApplication::instance(),
                             Screen ? Screen->logicalDotsPerInchY() : 0,
                             Font.Name(),
                             Font.Height(),
                             Font.Style(),
                             Text,
                             WrapWidth};
    if (Question == LastQuestion) return LastAnswer;
    const QFontMetrics Metrics(qt::ToQFont(Font));
    const int Width = WrapWidth > 0 ? WrapWidth : INT_MAX / 4;
    int Flags = Qt::AlignLeft | Qt::AlignTop;
    if (WrapWidth > 0) Flags |= Qt::TextWordWrap;
    const QRect Extent =
        Metrics.boundingRect(QRect(0, 0, Width, INT_MAX / 4), Flags, QString::fromStdString(Text));
    LastAnswer = TPoint{Extent.width(), Extent.height()};
    LastQuestion = std::move(Question);
    return LastAnswer;
}

} // namespace vcl::native
