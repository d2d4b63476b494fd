// SPDX-License-Identifier: MIT
#include "vcl/StandardClasses.h"

#include "vcl/ActnList.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Frames.h"
#include "vcl/ImgList.h"
#include "vcl/InputCtrls.h"
#include "vcl/LayoutCtrls.h"
#include "vcl/Menus.h"
#include "vcl/Panels.h"
#include "vcl/RangeCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/ToolBars.h"

namespace vcl {

// The braced list is a std::initializer_list of pointers, so the loop visits them without building
// a container; each pointer refers to the object that StaticClassInfo returns by reference.
void RegisterStandardClasses() {
    // RegisterClass receives the descriptions one at a time in the listed order, 36 in all. A new
    // standard class needs its header included above and an entry here; without the entry, a form
    // description that names it cannot be read.
    for (const TClassInfo* Info : {
             &TForm::StaticClassInfo(),        &TPageControl::StaticClassInfo(),
             &TTabSheet::StaticClassInfo(),    &TLabel::StaticClassInfo(),
             &TButton::StaticClassInfo(),      &TImage::StaticClassInfo(),
             &TTimer::StaticClassInfo(),       &TOpenDialog::StaticClassInfo(),
             &TPopupMenu::StaticClassInfo(),   &TMainMenu::StaticClassInfo(),
             &TMenuItem::StaticClassInfo(),    &TPanel::StaticClassInfo(),
             &TGroupBox::StaticClassInfo(),    &TRadioGroup::StaticClassInfo(),
             &TBevel::StaticClassInfo(),       &TEdit::StaticClassInfo(),
             &TMemo::StaticClassInfo(),        &TCheckBox::StaticClassInfo(),
             &TRadioButton::StaticClassInfo(), &TComboBox::StaticClassInfo(),
             &TListBox::StaticClassInfo(),     &TBitBtn::StaticClassInfo(),
             &TSpeedButton::StaticClassInfo(), &TStatusBar::StaticClassInfo(),
             &TSplitter::StaticClassInfo(),    &TScrollBox::StaticClassInfo(),
             &TActionList::StaticClassInfo(),  &TAction::StaticClassInfo(),
             &TImageList::StaticClassInfo(),   &TToolBar::StaticClassInfo(),
             &TToolButton::StaticClassInfo(),  &TSpinEdit::StaticClassInfo(),
             &TProgressBar::StaticClassInfo(), &TTrackBar::StaticClassInfo(),
             &TSaveDialog::StaticClassInfo(),  &TFrame::StaticClassInfo(),
         })
        RegisterClass(*Info);
}

} // namespace vcl
