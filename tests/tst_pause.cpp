#include "GameTiming.h"
#include "SimulatedClock.h"
#include "TestMain.h"
#include "TickCount.h"
#include "Unit_Hilfe.h"

#ifdef _WIN32
#include <windows.h>
#else
// Windows' own counter as <windows.h> declares it, standing still where
// there is no Windows.
extern "C" unsigned long GetTickCount();
extern "C" unsigned long GetTickCount()
{
    return 1000;
}
#endif

#include <limits>

namespace {

// A counter that answers the given readings in turn, then stands still on
// the last one.
struct ScriptedCounter {
    std::vector<std::uint32_t> Readings;
    std::size_t Reads = 0;

    explicit ScriptedCounter(std::vector<std::uint32_t> Values) : Readings(std::move(Values))
    {
        FormKit::SetTickCounter([this] { return Readings[std::min(Reads++, Readings.size() - 1)]; });
    }
    ~ScriptedCounter() { FormKit::SetTickCounter({}); }
};

// Counts how often the event loop has dispatched a posted event since Post.
struct DispatchCounter : QObject {
    int Dispatched = 0;
    void Post()
    {
        const auto Count = [this] { ++Dispatched; };
        // Queued, so Count runs only if Pause makes a pass of the event loop, which it must do
        // even for a negative ms.
        QMetaObject::invokeMethod(this, Count, Qt::QueuedConnection);
    }
};

} // namespace

class PauseTest : public QObject {
    Q_OBJECT

private slots:
    void returnsAtTheFirstLookPastMs_data()
    {
        QTest::addColumn<std::vector<std::uint32_t>>("Readings");
        QTest::addColumn<int>("Ms");
        QTest::addColumn<std::size_t>("Reads");

        QTest::newRow("0 ms: the counter has moved on")
            << std::vector<std::uint32_t>{7, 7, 7, 8} << 0 << std::size_t{4};
        QTest::newRow("exactly ms is not enough") << std::vector<std::uint32_t>{7, 9, 10, 11} << 3 << std::size_t{4};
        QTest::newRow("negative ms: one pass") << std::vector<std::uint32_t>{7, 7} << -1 << std::size_t{2};
        QTest::newRow("most negative ms")
            << std::vector<std::uint32_t>{7, 7} << std::numeric_limits<int>::min() << std::size_t{2};
        // 0x2F - 0xFFFFFFF0 is 0x3F in 32 bits, exactly ms and not enough; 0x30 gives 0x40 and
        // ends the pause.
        QTest::newRow("across the wrap") << std::vector<std::uint32_t>{0xFFFFFFF0, 0xFFFFFFFF, 0, 0x2F, 0x30} << 0x3F
                                         << std::size_t{5};
        // 6 - 7 wraps to 0xFFFFFFFF, which counts as far more than 0 ms.
        QTest::newRow("counter going backwards past ms") << std::vector<std::uint32_t>{7, 6} << 0 << std::size_t{2};
        QTest::newRow("elapsed beyond the largest ms") << std::vector<std::uint32_t>{0, 0x7FFFFFFF, 0x80000000}
                                                       << std::numeric_limits<int>::max() << std::size_t{3};
    }

    void returnsAtTheFirstLookPastMs()
    {
        QFETCH(std::vector<std::uint32_t>, Readings);
        QFETCH(int, Ms);
        QFETCH(std::size_t, Reads);

        ScriptedCounter Counter(Readings);
        DispatchCounter Events;
        Events.Post();
        Pause(Ms);
        QCOMPARE(Counter.Reads, Reads);
        QCOMPARE(Events.Dispatched, 1);
    }

    // A file that sees Windows' GetTickCount beside the layer's reads either,
    // and the tests' counter replaces the layer's alone.
    void replacesTheLayersCounterBesideWindowsOwn()
    {
        const auto System = static_cast<std::uint32_t>(::GetTickCount());
        const std::uint32_t HalfAWrapOn = System + 0x80000000u;
        ScriptedCounter Counter({HalfAWrapOn});
        QCOMPARE(FormKit::GetTickCount(), HalfAWrapOn);
        QVERIFY(static_cast<std::uint32_t>(::GetTickCount() - System) < 0x80000000u);
    }

    void lastsItsFullLengthAcrossTheWrap()
    {
        // 101 ms before the counter wraps to 0.
        SimulatedClock Clock(0xFFFFFFFF - 100);
        Pause(500);
        QCOMPARE(Clock.Now(), 0xFFFFFFFFu - 100 + Beat);
    }

    void aNestedPauseEndsFirst()
    {
        SimulatedClock Clock(0);
        std::uint32_t InnerEnd = 0;
        Clock.At(3, [&] {
            Pause(20);
            InnerEnd = Clock.Now();
        });
        Pause(10);
        // Pause(20) ends once more than 20 ms have gone by, so at 24 at the earliest; alone, the
        // outer pause would have ended at 11.
        QVERIFY(InnerEnd >= 3 + 21);
        // The outer pause looks at the clock again only when the inner one is
        // over: longer than asked, never shorter.
        QCOMPARE(Clock.Now(), InnerEnd);
    }

    void keepsTheWindowAnswering()
    {
        SimulatedClock Clock(0);
        int Dispatched = 0;
        // Due at 10, 110, 210, 310 and 410: five events.
        for (std::uint32_t t = 10; t < 500; t += 100)
            Clock.At(t, [&] { ++Dispatched; });
        Pause(500);
        QCOMPARE(Dispatched, 5);
    }
};

FORMKIT_TEST_MAIN(PauseTest)
#include "tst_pause.moc"
