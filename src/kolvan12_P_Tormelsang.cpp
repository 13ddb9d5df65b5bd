// The program's main block: starts the application, creates the main window and runs it.
#include "TApplication.h"
#include "kolvan12_Tormelsang.h"

int main(int argc, char* argv[])
{
    TApplication Instance(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
