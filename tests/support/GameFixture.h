#pragma once

#include "GameRecorder.h"
#include "SimulatedClock.h"

#include <cstdint>
#include <memory>

class TButton;
class TForm1;

// What a test of whole games plays on: the window, shown, a simulated clock
// from ClockStart, a recorder of what a viewer sees, and the Start button.
class GameFixture {
    // Set where the window is the fixture's own; it outlives what watches it.
    std::unique_ptr<TForm1> FOwnForm;

public:
    // On a window of the fixture's own.
    explicit GameFixture(std::uint32_t ClockStart = 0);
    // On the application's window.
    explicit GameFixture(TForm1& Shared, std::uint32_t ClockStart = 0);
    ~GameFixture();

    TForm1& Form;
    SimulatedClock Clock;
    GameRecorder Recorder;
    TButton& Start;

private:
    GameFixture(std::unique_ptr<TForm1> Own, TForm1* Shared, std::uint32_t ClockStart);
};
