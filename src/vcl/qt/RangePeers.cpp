// SPDX-License-Identifier: MIT
// Spin edits, progress bars and track bars as Qt's own widgets. Values set from our side are applied
// with the widget's signals blocked, so only the user's changes come back.
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <limits>

#include "vcl/native/NativeRangeCtrls.h"
#include "vcl/qt/GuiRunning.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

// Casts the peer to a Qt peer unchecked, then asks Qt whether its widget is a W. The answer is
// null when it is not, and each Apply function then returns without changing anything.
template <class W> W* RangeWidget(TWindowPeer& Peer) {
    return qobject_cast<W*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget());
}

// Qt's spin box with its editor reachable: EditorEnabled off keeps the arrows, not the typing.
class TSpinBoxWidget : public QSpinBox {
  public:
    using QSpinBox::lineEdit;
    using QSpinBox::QSpinBox;
};

} // namespace

std::unique_ptr<TWindowPeer> CreateSpinEditPeer(TSpinEdit& Edit) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new TSpinBoxWidget(qt::ParentContainer(Edit));
    // The widget is the connection's context, so the connection ends with the widget. Each change
    // the user makes reaches Edit through GuardedCall.
    QObject::connect(Widget, &QSpinBox::valueChanged, Widget,
                     [&Edit](int Value) { GuardedCall([&] { Edit.ValueChangedByUser(Value); }); });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplySpinEdit(TWindowPeer& Peer, const TSpinEdit& Edit) {
    // The subclass is needed to reach lineEdit(). A plain QSpinBox gives null here, and nothing is
    // applied.
    auto* Widget = dynamic_cast<TSpinBoxWidget*>(RangeWidget<QSpinBox>(Peer));
    if (!Widget) return;
    // Blocks valueChanged, so clamping by setRange and setValue does not report back as the user's
    // change.
    const QSignalBlocker Block(Widget);
    // A maximum not above the minimum (say 0 and 0) means no limit, and the box spans the whole
    // int range.
    const bool Limited = Edit.MaxValue() > Edit.MinValue();
    Widget->setRange(Limited ? Edit.MinValue() : std::numeric_limits<int>::min(),
                     Limited ? Edit.MaxValue() : std::numeric_limits<int>::max());
    Widget->setSingleStep(Edit.Increment());
    // Set after the range: with an old range of 0..99 and a value of 300 in a new range of 0..500,
    // the value would otherwise clamp to 99.
    Widget->setValue(Edit.Value());
    Widget->setReadOnly(Edit.ReadOnly());
    // The editor alone turns read-only when EditorEnabled is off, so the arrows still step the
    // value.
    if (Widget->lineEdit()) Widget->lineEdit()->setReadOnly(Edit.ReadOnly() || !Edit.EditorEnabled());
}

std::unique_ptr<TWindowPeer> CreateProgressBarPeer(TProgressBar& Bar) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QProgressBar(qt::ParentContainer(Bar));
    Widget->setTextVisible(false); // the classic bar shows no percentage
    Widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyProgressBar(TWindowPeer& Peer, const TProgressBar& Bar) {
    auto* Widget = RangeWidget<QProgressBar>(Peer);
    if (!Widget) return;
    Widget->setOrientation(Bar.Orientation() == pbVertical ? Qt::Vertical : Qt::Horizontal);
    // The range comes before the value, so the new position is clamped to the new limits.
    Widget->setRange(Bar.Min(), Bar.Max());
    Widget->setValue(Bar.Position());
}

std::unique_ptr<TWindowPeer> CreateTrackBarPeer(TTrackBar& Bar) {
    if (!GuiRunning()) return nullptr;
    auto* Widget = new QSlider(qt::ParentContainer(Bar));
    QObject::connect(Widget, &QSlider::valueChanged, Widget,
                     [&Bar](int Value) { GuardedCall([&] { Bar.PositionChangedByUser(Value); }); });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplyTrackBar(TWindowPeer& Peer, const TTrackBar& Bar) {
    auto* Widget = RangeWidget<QSlider>(Peer);
    if (!Widget) return;
    // Keeps range, step and value changes from calling PositionChangedByUser.
    const QSignalBlocker Block(Widget);
    Widget->setOrientation(Bar.Orientation() == trVertical ? Qt::Vertical : Qt::Horizontal);
    Widget->setRange(Bar.Min(), Bar.Max());
    Widget->setSingleStep(Bar.LineSize());
    Widget->setPageStep(Bar.PageSize());
    Widget->setTickInterval(Bar.Frequency());
    // For a vertical slider, Qt draws TicksBelow on the right.
    Widget->setTickPosition(QSlider::TicksBelow);
    Widget->setValue(Bar.Position());
}

} // namespace vcl::native
