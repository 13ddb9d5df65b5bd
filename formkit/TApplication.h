#pragma once

#include "TComponent.h"

#include <cstdint>
#include <memory>
#include <vector>

class QAbstractNativeEventFilter;
class QApplication;
class StackRoom;
class StartUpMessages;
class TForm;

// The program's one application object: creates the toolkit, the windows, and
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

    // Runs an event handler of the program. Handlers may wait and so nest,
    // each level on the stack of the one it interrupted: at NestingLimit(),
    // buttons take no clicks until a level has ended.
    void HandleEvent(const TNotifyEvent& Handler, TObject* Sender);
    bool HandlerRunning() const { return FRunningHandlers > 0; }

    // As deep as the stack past the outermost handler holds, half of it and
    // never less than painting needs kept for what runs inside the deepest
    // (painting, the toolkit's dispatch); never below 2 nor above
    // MaxNestedHandlers. Known once a second level has started, and
    // MaxNestedHandlers until then.
    int NestingLimit() const { return FNestingLimit; }
    static constexpr int MaxNestedHandlers = 100;

private:
    void AdoptForm(std::unique_ptr<TForm> Form);
    void SetButtonsTakeClicks(bool Value);
    void MeasureNesting(std::uintptr_t Here);

    int& FArgc;
    char** FArgv;
    std::unique_ptr<StartUpMessages> FStartUp;
    std::unique_ptr<QApplication> FToolkit;
    std::unique_ptr<QAbstractNativeEventFilter> FDestroyedWatch;
    std::vector<std::unique_ptr<TForm>> FForms;
    TForm* FMainForm = nullptr;
    int FRunningHandlers = 0;
    std::unique_ptr<StackRoom> FStack;
    std::uintptr_t FOutermostHandler = 0;
    bool FNestingMeasured = false;
    int FNestingLimit = MaxNestedHandlers;
};

extern TApplication* Application;
