// SPDX-License-Identifier: MIT
// The demonstration's main form: five pages that each show one capability of TqxLEDArray.
//
// The form is data: its components, their values and the handler bindings come from the embedded
// form description Unit1.dfm, read by the constructor. The fields below are found by name afterwards;
// the handlers are published by name (FindMethod) so the description can bind them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qxLEDArray1_3.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TForm1 : public vcl::TForm {
  public:
    static const vcl::TClassInfo& StaticClassInfo();
    const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TForm1(vcl::TComponent* AOwner);

    // Published components, in declaration order.
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TTabSheet* TabSheet3 = nullptr;
    TqxLEDArray* ContourArray = nullptr;
    vcl::TTimer* Timer2 = nullptr;
    TqxLEDArray* StandardLED1 = nullptr;
    TqxLEDArray* ProgressLED = nullptr;
    vcl::TTimer* Timer3 = nullptr;
    TqxLEDArray* ProgressLED2 = nullptr;
    vcl::TButton* StartBtn = nullptr;
    vcl::TButton* StopBtn = nullptr;
    vcl::TTabSheet* TabSheet4 = nullptr;
    vcl::TTabSheet* TabSheet5 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    TqxLEDArray* PictureLED = nullptr;
    vcl::TButton* LoadBmpBtn = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TOpenDialog* OpenDialog1 = nullptr;
    TqxLEDArray* StandardLED2 = nullptr;
    TqxLEDArray* StandardLED3 = nullptr;
    TqxLEDArray* StandardLED4 = nullptr;
    vcl::TButton* RandomizeBtn = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    TqxLEDArray* ProgressLED3 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    TqxLEDArray* ButtonField = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TButton* AddRowBtn = nullptr;
    vcl::TButton* DeleteRowBtn = nullptr;
    vcl::TButton* AddColumnBtn = nullptr;
    vcl::TButton* DeleteColumnBtn = nullptr;
    TqxLEDArray* StandardLED5 = nullptr;
    vcl::TLabel* Label7 = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TTimer* Timer1 = nullptr;

    // Published event handlers, in declaration order.
    void Timer2Timer(vcl::TObject* Sender);
    void Timer3Timer(vcl::TObject* Sender);
    void StartBtnClick(vcl::TObject* Sender);
    void StopBtnClick(vcl::TObject* Sender);
    void LoadBmpBtnClick(vcl::TObject* Sender);
    void RandomizeBtnClick(vcl::TObject* Sender);
    void ButtonFieldClick(vcl::TObject* Sender, int I, int J);
    void AddRowBtnClick(vcl::TObject* Sender);
    void DeleteRowBtnClick(vcl::TObject* Sender);
    void AddColumnBtnClick(vcl::TObject* Sender);
    void DeleteColumnBtnClick(vcl::TObject* Sender);
    void TabSheet4Show(vcl::TObject* Sender);
    void Timer1Timer(vcl::TObject* Sender);

    [[nodiscard]] const vcl::TMethodBinding* FindMethod(const std::string& MethodName) const override;

  private:
    void FindComponents();

    std::vector<vcl::TMethodBinding> FMethods;
};

// The one instance, set by Application->CreateForm.
extern TForm1* Form1;

// The form description embedded at build time (Unit1.dfm as it is in the source tree).
std::string_view Unit1FormText();
