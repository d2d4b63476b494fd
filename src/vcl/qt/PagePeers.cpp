// SPDX-License-Identifier: MIT
// The page control as a QTabWidget; each sheet's window is one of its pages.
//
// Only the user's choice of a tab reports back (PageSelected). Everything done from our side (adding,
// removing, moving, bringing a page to the front) runs with the tab widget's signals blocked, which
// also hides the currentChanged that QTabWidget sends when its first page arrives.
#include <QApplication>
#include <QSignalBlocker>
#include <QTabWidget>

#include "vcl/ComCtrls.h"
#include "vcl/native/NativeComCtrls.h"
#include "vcl/qt/ControlWidget.h"
#include "vcl/qt/WindowPeer.h"

namespace vcl::qt {

namespace {

QTabWidget* TabsOf(TWindowPeer& Peer) {
    return qobject_cast<QTabWidget*>(static_cast<TQtWindowPeer&>(Peer).Widget());
}
QWidget* WidgetOf(TWindowPeer& Peer) { return static_cast<TQtWindowPeer&>(Peer).Widget(); }

class TQtTabSheetPeer : public TQtWindowPeer {
  public:
    TQtTabSheetPeer(QWidget* Page, QTabWidget* Tabs) : TQtWindowPeer(Page), FTabs(Tabs) {}

    ~TQtTabSheetPeer() override {
        if (!FTabs || !FWidget) return;
        const QSignalBlocker Block(FTabs.data());
        FTabs->removeTab(FTabs->indexOf(FWidget));
    }

    // The tab widget lays its pages out and shows the current one.
    void SetBounds(const TRect&) override {}
    void SetVisible(bool) override {}

    void SetCaption(const std::string& Caption) override {
        if (FTabs && FWidget) FTabs->setTabText(FTabs->indexOf(FWidget), QString::fromStdString(Caption));
    }

  private:
    QPointer<QTabWidget> FTabs;
};

} // namespace

} // namespace vcl::qt

namespace vcl::native {

std::unique_ptr<TWindowPeer> CreatePageControlPeer(TPageControl& PageControl) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto* Tabs = new QTabWidget(qt::ParentContainer(PageControl));
    Tabs->setUsesScrollButtons(true);
    QObject::connect(Tabs, &QTabWidget::currentChanged, Tabs, [Tabs, &PageControl](int Index) {
        auto* Page = qobject_cast<qt::TControlWidget*>(Tabs->widget(Index));
        auto* Sheet = Page ? dynamic_cast<TTabSheet*>(Page->Control()) : nullptr;
        if (Sheet) GuardedCall([&] { PageControl.PageSelected(Sheet); });
    });
    return std::make_unique<qt::TQtWindowPeer>(Tabs);
}

std::unique_ptr<TWindowPeer> CreateTabSheetPeer(TTabSheet& Sheet, int Position) {
    QTabWidget* Tabs = qobject_cast<QTabWidget*>(qt::ParentContainer(Sheet));
    if (!Tabs) return nullptr;
    auto* Page = new qt::TControlWidget(Sheet, nullptr, false);
    {
        const QSignalBlocker Block(Tabs);
        Tabs->insertTab(Position, Page, QString::fromStdString(Sheet.Caption()));
    }
    return std::make_unique<qt::TQtTabSheetPeer>(Page, Tabs);
}

void ShowPage(TWindowPeer& PageControlPeer, TWindowPeer& SheetPeer) {
    QTabWidget* Tabs = qt::TabsOf(PageControlPeer);
    QWidget* Page = qt::WidgetOf(SheetPeer);
    if (!Tabs || !Page || Tabs->indexOf(Page) < 0) return;
    const QSignalBlocker Block(Tabs);
    Tabs->setCurrentWidget(Page);
}

void MoveTab(TWindowPeer& PageControlPeer, TWindowPeer& SheetPeer, int Position) {
    QTabWidget* Tabs = qt::TabsOf(PageControlPeer);
    QWidget* Page = qt::WidgetOf(SheetPeer);
    if (!Tabs || !Page) return;
    const int From = Tabs->indexOf(Page);
    if (From < 0 || From == Position) return;
    const QSignalBlocker Block(Tabs);
    QWidget* Current = Tabs->currentWidget();
    const QString Text = Tabs->tabText(From);
    const bool Shown = Tabs->isTabVisible(From);
    Tabs->removeTab(From);
    Tabs->insertTab(Position, Page, Text);
    Tabs->setTabVisible(Position, Shown);
    Tabs->setCurrentWidget(Current);
}

void ShowTab(TWindowPeer& PageControlPeer, TWindowPeer& SheetPeer, bool Visible) {
    QTabWidget* Tabs = qt::TabsOf(PageControlPeer);
    QWidget* Page = qt::WidgetOf(SheetPeer);
    if (!Tabs || !Page || Tabs->indexOf(Page) < 0) return;
    // Not blocked: when the chosen tab goes, the tab widget chooses another and the control hears it.
    Tabs->setTabVisible(Tabs->indexOf(Page), Visible);
}

} // namespace vcl::native
