// SPDX-License-Identifier: MIT
// Labels and buttons as Qt's own widgets.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <climits>
#include <string>

#include "vcl/StdCtrls.h"
#include "vcl/native/NativeStdCtrls.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::qt {

namespace {

bool GuiRunning() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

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
    if (!qt::GuiRunning()) return nullptr;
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

void ApplyLabel(TWindowPeer& Peer, const std::string& Caption, bool WordWrap) {
    auto* Label = qobject_cast<QLabel*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget());
    if (!Label) return;
    Label->setText(QString::fromStdString(Caption));
    Label->setWordWrap(WordWrap);
}

std::unique_ptr<TWindowPeer> CreateButtonPeer(TButton& Button) {
    if (!qt::GuiRunning()) return nullptr;
    auto* Widget = new QPushButton(qt::ParentContainer(Button));
    Widget->setAutoDefault(false);
    QObject::connect(Widget, &QPushButton::clicked, Widget,
                     [&Button] { GuardedCall([&Button] { Button.Click(); }); });
    return std::make_unique<qt::TQtButtonPeer>(Widget);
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
