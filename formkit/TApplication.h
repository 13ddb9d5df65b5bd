#pragma once

#include "TComponent.h"

#include <memory>
#include <vector>

class QApplication;
class QtMessages;
class StartUpMessages;
class WindowSystem;
class TForm;

// The program's one application object: starts Qt, creates the windows, and
// runs the event loop. Constructing it makes it the global Application.
class TApplication : public TComponent {
public:
    TApplication(int& Argc, char** Argv);
    ~TApplication() override;

    // Connects to the display. Where no window can be opened, says why in one
    // line and ends the program with a failure status; answers --help and
    // --version and ends it successfully. An argument that neither the
    // program nor Qt takes is refused, in one line and with status 2.
    void Initialize();

    // Called before Initialize() by a caller that reads arguments of its own
    // (a test's, a benchmark's): those Qt leaves are then not refused.
    void LeaveOtherArguments();

    // Creates a window owned by the application; the first one is the main
    // window.
    template <class TFormClass> void CreateForm(TFormClass*& Reference)
    {
        auto Form = std::make_unique<TFormClass>(this);
        Reference = Form.get();
        AdoptForm(std::unique_ptr<TForm>(std::move(Form)));
    }

    // Shows the main window and handles events until it has been closed.
    int Run();

    // Dispatches every pending event, painting included, without waiting for
    // new ones.
    void ProcessMessages();

private:
    void AdoptForm(std::unique_ptr<TForm> Form);

    int& FArgc;
    char** FArgv;
    bool FLeaveOtherArguments = false;
    std::unique_ptr<QtMessages> FMessages;
    std::unique_ptr<StartUpMessages> FStartUp;
    std::unique_ptr<QApplication> FQt;
    std::unique_ptr<WindowSystem> FWindowSystem;
    std::vector<std::unique_ptr<TForm>> FForms;
    TForm* FMainForm = nullptr;
};

extern TApplication* Application;
