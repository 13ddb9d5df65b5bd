#include "GameFixture.h"

#include "TApplication.h"
#include "TButton.h"
#include "kolvan12_Tormelsang.h"

namespace {

// Shown before the recorder watches it: a viewer sees the game, not the
// window opening.
TForm1& Shown(TForm1& Form)
{
    Form.show();
    return Form;
}

} // namespace

GameFixture::GameFixture(std::uint32_t ClockStart)
    : GameFixture(std::make_unique<TForm1>(Application), nullptr, ClockStart)
{
}

GameFixture::GameFixture(TForm1& Shared, std::uint32_t ClockStart) : GameFixture(nullptr, &Shared, ClockStart) {}

GameFixture::GameFixture(std::unique_ptr<TForm1> Own, TForm1* Shared, std::uint32_t ClockStart)
    : FOwnForm(std::move(Own)), Form(Shown(FOwnForm ? *FOwnForm : *Shared)), Clock(ClockStart), Recorder(Form, Clock),
      Start(*Form.findChild<TButton*>("Button1"))
{
}

GameFixture::~GameFixture() = default;
