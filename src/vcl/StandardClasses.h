// SPDX-License-Identifier: MIT
// One call that makes every standard component class known to the form-description reader.
#pragma once

namespace vcl {

// Registers TForm, TPageControl, TTabSheet, TLabel, TButton, TImage, TTimer, TOpenDialog, the menus
// (TMainMenu, TPopupMenu, TMenuItem), the containers (TPanel, TGroupBox, TRadioGroup, TBevel) and the
// input controls (TEdit, TMemo, TCheckBox, TRadioButton, TComboBox, TListBox) and the picture
// buttons (TBitBtn, TSpeedButton), TStatusBar, TSplitter, TScrollBox, TActionList, TAction,
// TImageList, the tool bars (TToolBar, TToolButton) and the range controls (TSpinEdit, TProgressBar,
// TTrackBar) and TSaveDialog with RegisterClass, so that a
// form description naming them can be read. Calling it again does nothing more. Controls of other libraries
// register themselves (TqxLEDArray: its Register()).
void RegisterStandardClasses();

} // namespace vcl
