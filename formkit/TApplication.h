#pragma once

#include "TComponent.h"

#include <memory>
#include <vector>

class QApplication;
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
    // --version and ends it successfully.
    void Initialize();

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
    std::unique_ptr<StartUpMessages> FStartUp;
    std::unique_ptr<QApplication> FQt;
    std::unique_ptr<WindowSystem> FWindowSystem;
    std::vector<std::unique_ptr<TForm>> FForms;
    TForm* FMainForm = nullptr;
};

extern TApplication* Application;
