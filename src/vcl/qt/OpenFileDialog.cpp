// SPDX-License-Identifier: MIT
// TOpenDialog's and TSaveDialog's dialog: a QFileDialog set up from the dialog's properties.
#include <QApplication>
#include <QFileDialog>

#include "vcl/Dialogs.h"
#include "vcl/native/NativeDialogs.h"

namespace vcl::native {

// Returns the chosen path, or nullopt when there is no QApplication, the user cancels, or nothing
// is selected. Even with multi-select only the first selected file is returned.
std::optional<std::string> ExecuteOpenDialog(const TOpenDialog& Dialog) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    const TOpenOptions Options = Dialog.Options();
    QFileDialog Box(QApplication::activeWindow(), QString::fromStdString(Dialog.Title()),
                    QString::fromStdString(Dialog.InitialDir()));
    // A TSaveDialog, or any class derived from it, gets save mode; every other dialog opens files.
    const bool Saving = dynamic_cast<const TSaveDialog*>(&Dialog) != nullptr;
    Box.setAcceptMode(Saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Qt asks before overwriting only when ofOverwritePrompt is set.
    if (Saving) Box.setOption(QFileDialog::DontConfirmOverwrite, !(Options & OpenOption(ofOverwritePrompt)));
    // The file mode is chosen in this order: save, then multi-select, then file-must-exist, then
    // any file.
    if (Saving)
        Box.setFileMode(QFileDialog::AnyFile);
    else if (Options & OpenOption(ofAllowMultiSelect))
        Box.setFileMode(QFileDialog::ExistingFiles);
    else if (Options & OpenOption(ofFileMustExist))
        Box.setFileMode(QFileDialog::ExistingFile);
    else
        Box.setFileMode(QFileDialog::AnyFile);
    if (Options & OpenOption(ofForceShowHidden)) Box.setFilter(Box.filter() | QDir::Hidden);
    QStringList Filters;
    for (const std::string& F : Dialog.NameFilters()) Filters << QString::fromStdString(F);
    if (!Filters.isEmpty()) {
        Box.setNameFilters(Filters);
        // FilterIndex counts from 1. An index out of range selects the first filter, so
        // FilterIndex 0 or 5 with three filters both select filter 1.
        const int Index = Dialog.FilterIndex() - 1;
        Box.selectNameFilter(Filters.value(Index >= 0 && Index < Filters.size() ? Index : 0));
    }
    if (!Dialog.DefaultExt().empty()) Box.setDefaultSuffix(QString::fromStdString(Dialog.DefaultExt()));
    if (!Dialog.FileName().empty()) Box.selectFile(QString::fromStdString(Dialog.FileName()));
    if (Box.exec() != QDialog::Accepted || Box.selectedFiles().isEmpty()) return std::nullopt;
    return Box.selectedFiles().first().toStdString();
}

} // namespace vcl::native
