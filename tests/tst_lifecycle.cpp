#include "GameFixture.h"
#include "GameTiming.h"
#include "TButton.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"

#include <optional>

namespace {

// How many passes of the event loop a close may take once the game is over.
constexpr std::uint32_t ClosingPasses = 3;

} // namespace

// Closing the main window while the program runs its event loop.
class LifecycleTest : public QObject {
    Q_OBJECT

    std::optional<GameFixture> Game;

    void ClickStartAt(std::uint32_t Time)
    {
        Game->Clock.At(Time, [this] { Game->Start.click(); });
    }

    void CloseAt(std::uint32_t Time)
    {
        Game->Clock.At(Time, [] { Form1->close(); });
        Game->Clock.At(Time + 100, [] { QVERIFY2(Form1->isVisible(), "the window closed during a game"); });
    }

    // Runs the event loop; returns the simulated time at which Run returned.
    std::uint32_t Run()
    {
        const int Status = Application->Run();
        [&] {
            QCOMPARE(Status, 0);
            QVERIFY(!Form1->isVisible());
        }();
        return Game->Clock.Now();
    }

private slots:
    void initTestCase() { Application->CreateForm(Form1); }

    void init() { Game.emplace(*Form1); }
    void cleanup() { Game.reset(); }

    void closeBeforeAnyGame()
    {
        Game->Clock.At(10, [] { Form1->close(); });
        QCOMPARE_LT(Run(), 10 + ClosingPasses);
        QVERIFY(Game->Recorder.Only("lit").empty());
    }

    // A close during a game: the window stays until every game is over, and
    // the program ends within a few passes of the event loop after that.
    void closeWaitsForTheGames_data()
    {
        QTest::addColumn<std::vector<std::uint32_t>>("Clicks");
        QTest::addColumn<std::uint32_t>("Close");
        QTest::addColumn<std::uint32_t>("End");

        QTest::newRow("during a game") << std::vector<std::uint32_t>{10} << 1000u << 10 + GameLength;
        // The nested game comes during the outer one's second beat: after it
        // the outer game still has two beats, its wait and seven rounds.
        QTest::newRow("during a nested game")
            << std::vector<std::uint32_t>{10, 1000} << 2000u << 1000 + GameLength + 2 * Beat + Wait + 7 * RoundLength;
        QTest::newRow("right after the last place vanished")
            << std::vector<std::uint32_t>{10} << 10 + GameLength - Wait + 1 << 10 + GameLength;
    }

    void closeWaitsForTheGames()
    {
        QFETCH(std::vector<std::uint32_t>, Clicks);
        QFETCH(std::uint32_t, Close);
        QFETCH(std::uint32_t, End);
        for (std::uint32_t Click : Clicks)
            ClickStartAt(Click);
        CloseAt(Close);
        const std::uint32_t Returned = Run();
        QCOMPARE_GE(Returned, End);
        QCOMPARE_LT(Returned, End + ClosingPasses);
    }
};

FORMKIT_TEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
