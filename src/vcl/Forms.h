// Forms (top-level windows) and the application object.
#pragma once

#include <string>

#include "vcl/Controls.h"

namespace vcl {

class TForm : public TWinControl {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    [[nodiscard]] const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    // The frame belongs to the window manager, so the client area is the whole form.
    void SetClientWidth(int Value) { SetWidth(Value); }
    void SetClientHeight(int Value) { SetHeight(Value); }
    [[nodiscard]] TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }

    // Creates the window (and its children's) and shows it.
    void Show();
    void Hide();

protected:
    bool IsTopLevelWindow() const override { return true; }
    void CreateWnd() override;

private:
    std::string FCaption;
    TColor FColor = clBtnFace;
};

} // namespace vcl
