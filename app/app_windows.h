#pragma once

#include "app/made_when_needed.h"

namespace vantrel {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;

// The seven windows of the program, each made once and kept until the end: the main
// window and its two child windows at start-up (Form1, Form4, Form2), the four dialogs
// (Form3, Form5, Form6, Form7) the first time they are asked for.
struct AppWindows {
    TForm1* Form1 = nullptr;
    TForm4* Form4 = nullptr;
    TForm2* Form2 = nullptr;
    MadeWhenNeeded<TForm3> Form3;
    MadeWhenNeeded<TForm5> Form5;
    MadeWhenNeeded<TForm6> Form6;
    MadeWhenNeeded<TForm7> Form7;
};

} // namespace vantrel
