// SPDX-License-Identifier: MIT
// Picture buttons: the glyph as a Qt icon on a push button or a tool button.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <iterator>

#include "vcl/native/NativeButtons.h"
#include "vcl/qt/FontMapping.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::native {

namespace {

// The first of Count images side by side, its bottom-left pixel's colour transparent.
QIcon GlyphIcon(const TBitmap& Glyph, int Count) {
    // An empty glyph gives a null QIcon. ApplyBitBtn then sets no icon, and ApplySpeedButton shows
    // text only.
    if (Glyph.Empty()) return {};
    // Each image is the bitmap's width divided by Count, with Count below 1 taken as 1 and the
    // width kept at 1 or more. For example, a 64-pixel-wide glyph with Count 4 gives 16-pixel
    // images, and only the leftmost 16 columns are copied.
    const int Width = std::max(1, Glyph.Width() / std::max(1, Count)), Height = Glyph.Height();
    QImage Image(Width, Height, QImage::Format_ARGB32);
    // The key colour is the whole bitmap's bottom-left pixel, which is also the bottom-left pixel
    // of the first image.
    const TColor Transparent = Glyph.PixelRGB(0, Height - 1);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            const TColor C = Glyph.PixelRGB(X, Y);
            // Pixels that match the key become fully transparent (ARGB 0). Every other pixel
            // becomes opaque with the glyph's red, green and blue.
            Image.setPixel(X, Y, C == Transparent ? 0u : qRgb(GetRValue(C), GetGValue(C), GetBValue(C)));
        }
    return QIcon(QPixmap::fromImage(Image));
}

// The picture of a kind's button when it has no glyph of its own: the style's icon for that role.
QIcon KindIcon(TBitBtnKind Kind) {
    // The table is indexed by the TBitBtnKind value, so its order must follow the enumeration.
    // SP_CustomBase only holds the bkCustom slot and is never looked up.
    static constexpr QStyle::StandardPixmap Pixmaps[] = {
        QStyle::SP_CustomBase, // bkCustom: none
        QStyle::SP_DialogOkButton,      QStyle::SP_DialogCancelButton, QStyle::SP_DialogHelpButton,
        QStyle::SP_DialogYesButton,     QStyle::SP_DialogNoButton,     QStyle::SP_DialogCloseButton,
        QStyle::SP_DialogAbortButton,   QStyle::SP_DialogRetryButton,  QStyle::SP_DialogIgnoreButton,
        QStyle::SP_DialogYesToAllButton};
    // A kind beyond the table's end gets no icon instead of an out-of-range read.
    if (Kind == bkCustom || size_t(Kind) >= std::size(Pixmaps)) return {};
    return QApplication::style()->standardIcon(Pixmaps[Kind]);
}

} // namespace

void ApplyBitBtn(TWindowPeer& Peer, TBitBtn& Button) {
    // The peer is taken as a Qt peer. If its widget is not a push button, or there is none, the
    // call does nothing.
    auto* Widget = qobject_cast<QPushButton*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget());
    if (!Widget) return;
    // The button's own glyph takes precedence over the kind's stock icon.
    const bool OwnGlyph = !Button.Glyph().Bitmap().Empty();
    const QIcon Icon =
        OwnGlyph ? GlyphIcon(Button.Glyph().Bitmap(), Button.NumGlyphs()) : KindIcon(Button.Kind());
    Widget->setIcon(Icon);
    if (OwnGlyph)
        Widget->setIconSize(Icon.availableSizes().value(0));
    else if (!Icon.isNull())
        Widget->setIconSize(QSize(16, 16)); // the classic stock glyphs' size
    // Right-to-left direction puts the icon after the text. Every layout other than blGlyphRight,
    // including top and bottom, keeps the icon first.
    Widget->setLayoutDirection(Button.Layout() == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

std::unique_ptr<TWindowPeer> CreateSpeedButtonPeer(TSpeedButton& Button) {
    // Only a widgets application can host a tool button. A core-only application, or none at all,
    // gives no peer.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto* Widget = new QToolButton(qt::ParentContainer(Button));
    Widget->setFocusPolicy(Qt::NoFocus); // a speed button never takes the focus
    // The widget is the connection's context object, so the lambda is disconnected when the widget
    // is destroyed.
    QObject::connect(Widget, &QToolButton::clicked, Widget,
                     [&Button] { GuardedCall([&Button] { Button.Click(); }); });
    return std::make_unique<qt::TQtWindowPeer>(Widget);
}

void ApplySpeedButton(TWindowPeer& Peer, TSpeedButton& Button) {
    auto* Widget = qobject_cast<QToolButton*>(static_cast<qt::TQtWindowPeer&>(Peer).Widget());
    if (!Widget) return;
    Widget->setText(QString::fromStdString(Button.Caption()));
    const QIcon Icon = GlyphIcon(Button.Glyph().Bitmap(), Button.NumGlyphs());
    Widget->setIcon(Icon);
    if (!Icon.isNull()) Widget->setIconSize(Icon.availableSizes().value(0));
    // The style is chosen in this order: no glyph gives text only; a glyph with an empty caption
    // gives icon only; blGlyphTop or blGlyphBottom gives text under the icon; anything else gives
    // text beside it.
    Widget->setToolButtonStyle(Icon.isNull()              ? Qt::ToolButtonTextOnly
                               : Button.Caption().empty() ? Qt::ToolButtonIconOnly
                               : Button.Layout() == blGlyphTop || Button.Layout() == blGlyphBottom
                                   ? Qt::ToolButtonTextUnderIcon
                                   : Qt::ToolButtonTextBesideIcon);
    Widget->setAutoRaise(Button.Flat());
    // setChecked does nothing on a button that is not checkable, so Down shows only for a button
    // with a nonzero GroupIndex.
    Widget->setCheckable(Button.GroupIndex() != 0);
    Widget->setChecked(Button.Down());
}

} // namespace vcl::native
