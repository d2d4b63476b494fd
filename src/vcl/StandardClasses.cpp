// SPDX-License-Identifier: MIT
#include "vcl/StandardClasses.h"

#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace vcl {

void RegisterStandardClasses() {
    for (const TClassInfo* Info :
         {&TForm::StaticClassInfo(), &TPageControl::StaticClassInfo(), &TTabSheet::StaticClassInfo(),
          &TLabel::StaticClassInfo(), &TButton::StaticClassInfo(), &TImage::StaticClassInfo(),
          &TTimer::StaticClassInfo(), &TOpenDialog::StaticClassInfo(), &TPopupMenu::StaticClassInfo(),
          &TMainMenu::StaticClassInfo(), &TMenuItem::StaticClassInfo()})
        RegisterClass(*Info);
}

} // namespace vcl
