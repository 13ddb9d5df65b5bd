#include "GameRecorder.h"
#include "GameTiming.h"
#include "SimulatedClock.h"
#include "TButton.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"

namespace {

// How many passes of the event loop a close may take once the game is over.
constexpr std::uint32_t ClosingPasses = 3;

} // namespace

// Closing the main window while the program runs its event loop.
class LifecycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedClock> Clock;
    std::unique_ptr<GameRecorder> Recorder;

    void ClickStartAt(std::uint32_t Time)
    {
        Clock->At(Time, [] { Form1->findChild<TButton*>("Button1")->click(); });
    }

    void CloseAt(std::uint32_t Time)
    {
        Clock->At(Time, [] { Form1->close(); });
        Clock->At(Time + 100, [] { QVERIFY2(Form1->isVisible(), "the window closed during a game"); });
    }

    // Runs the event loop; returns the simulated time at which Run returned.
    std::uint32_t Run()
    {
        const int Status = Application->Run();
        [&] {
            QCOMPARE(Status, 0);
            QVERIFY(!Form1->isVisible());
        }();
        return Clock->Now();
    }

private slots:
    void initTestCase() { Application->CreateForm(Form1); }

    void init()
    {
        Clock = std::make_unique<SimulatedClock>(0);
        Recorder = std::make_unique<GameRecorder>(*Form1, *Clock);
    }

    void cleanup()
    {
        Recorder.reset();
        Clock.reset();
    }

    void closeBeforeAnyGame()
    {
        Clock->At(10, [] { Form1->close(); });
        QCOMPARE_LT(Run(), 10 + ClosingPasses);
        QVERIFY(Recorder->Only("lit").empty());
    }

    void closeDuringAGame()
    {
        ClickStartAt(10);
        CloseAt(1000);
        const std::uint32_t Returned = Run();
        QCOMPARE_GE(Returned, 10 + GameLength);
        QCOMPARE_LT(Returned, 10 + GameLength + ClosingPasses);
        QCOMPARE(Recorder->Only("hidden").size(), 8u);
    }

    void closeDuringANestedGame()
    {
        ClickStartAt(10);
        ClickStartAt(1000);
        CloseAt(2000);
        const std::uint32_t Returned = Run();
        // The nested game came during the outer one's second beat: after it
        // the outer game still has two beats, its wait and seven rounds.
        const std::uint32_t OuterEnd = 1000 + GameLength + 2 * Beat + Wait + 7 * RoundLength;
        QCOMPARE_GE(Returned, OuterEnd);
        QCOMPARE_LT(Returned, OuterEnd + ClosingPasses);
    }

    void closeRightAfterTheLastVanish()
    {
        ClickStartAt(10);
        CloseAt(10 + GameLength - Wait + 1);
        const std::uint32_t Returned = Run();
        QCOMPARE_GE(Returned, 10 + GameLength);
        QCOMPARE_LT(Returned, 10 + GameLength + ClosingPasses);
    }
};

FORMKIT_TEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
