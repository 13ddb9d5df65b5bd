#include "GameFixture.h"
#include "GameTiming.h"
#include "HandlerNesting.h"
#include "PlainEventDispatcher.h"
#include "TButton.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include <functional>
#include <optional>
#include <random>

namespace {

struct Game {
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
    int Depth = 0;
    bool Ended = false;
};

// Plays games on clicks at chosen times, noting when each started and ended,
// how deep it nested, and how far down the stack the deepest one reached.
class Player {
public:
    Player(TButton& Start, SimulatedClock& Clock) : FClock(Clock), FStart(&Start) {}

    // A click as a mouse gives it, whether Start takes it or not.
    void ClickAt(std::uint32_t When)
    {
        FClock.At(When, [this] { Click(); });
    }

    void Click()
    {
        // The frame's address, not a local's: AddressSanitizer may keep
        // locals on a stack of its own on the heap.
        const auto Here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (FStackTop == 0)
            FStackTop = Here;
        DeepestStack = std::max<std::size_t>(DeepestStack, FStackTop - Here);
        if (!FStart->isEnabled()) {
            if (Refused++ == 0 && OnFirstRefusal)
                OnFirstRefusal();
            return;
        }
        Games.push_back(std::make_unique<Game>());
        Game& Started = *Games.back();
        Started = {FClock.Now(), 0, ++FDepth, false};
        Deepest = std::max(Deepest, FDepth);
        QTest::mouseClick(FStart, Qt::LeftButton);
        Started.End = FClock.Now();
        Started.Ended = true;
        --FDepth;
    }

    // Each level of nesting costs the frames of one click and one pause.
    std::size_t StackPerLevel() const { return DeepestStack / static_cast<std::size_t>(Deepest - 1); }

    std::vector<std::unique_ptr<Game>> Games;
    std::function<void()> OnFirstRefusal;
    int Deepest = 0;
    int Refused = 0;
    std::size_t DeepestStack = 0;

private:
    SimulatedClock& FClock;
    TButton* FStart;
    int FDepth = 0;
    std::uintptr_t FStackTop = 0;
};

// Every game ran its full length, and one that started during another
// ended first.
void CheckNesting(const Player& Played)
{
    const auto& Games = Played.Games;
    for (std::size_t i = 0; i < Games.size(); ++i) {
        QVERIFY2(Games[i]->Ended, qPrintable(QString("game %1 never ended").arg(i)));
        QCOMPARE_GE(Games[i]->End - Games[i]->Start, GameLength);
        for (std::size_t j = i + 1; j < Games.size() && Games[j]->Start < Games[i]->End; ++j)
            QCOMPARE_LE(Games[j]->End, Games[i]->End);
    }
}

void CheckGameOver(const GameRecorder& Recorder)
{
    QCOMPARE(Recorder.Only("hidden").size(), 8u);
    QCOMPARE(Recorder.Label->Caption(), "ab");
    for (TPanel* Panel : Recorder.Panels)
        QVERIFY(!Panel->Visible());
}

// The main thread's stack: what the program reserves on Windows, the limit
// in force elsewhere.
std::size_t StackLimit()
{
#ifdef _WIN32
    ULONG_PTR Low = 0;
    ULONG_PTR High = 0;
    GetCurrentThreadStackLimits(&Low, &High);
    return High - Low;
#else
    rlimit Limit{};
    if (getrlimit(RLIMIT_STACK, &Limit) != 0 || Limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    return Limit.rlim_cur;
#endif
}

} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT

    std::optional<GameFixture> Game;
    std::optional<Player> Played;

private slots:
    void init()
    {
        Game.emplace();
        Played.emplace(Game->Start, Game->Clock);
    }

    void cleanup()
    {
        Played.reset();
        Game.reset();
    }

    // A hundred clicks on Start at random times, each during a game: most
    // nest inside the game before them, some come after a nested game has
    // ended, in the game it returned to.
    void aHundredClicksDuringGames()
    {

        std::mt19937 Random(20261218);
        std::uniform_int_distribution<std::uint32_t> Gap(1, GameLength * 3 / 2);
        std::uint32_t When = 0;
        for (int i = 0; i < 100; ++i)
            Played->ClickAt(When += Gap(Random));
        Played->Click();

        QCOMPARE(Played->Games.size(), 101u);
        CheckNesting(*Played);
        CheckGameOver(Game->Recorder);
        QCOMPARE_GT(Played->Deepest, 10);
        qInfo("nesting: %d games deep at most; %zu bytes of stack a level", Played->Deepest, Played->StackPerLevel());
    }

    // Clicks far faster than games end: Start takes them up to the depth
    // limit, then shows it takes no more until a level has ended, and takes
    // them again after. The limit is what the stack in force holds with a
    // wide margin, and 100 on the usual 8 MB (also run under ulimit -s 256).
    void clicksPastTheDepthLimit()
    {
        TButton* Start = &Game->Start;

        constexpr int Clicks = HandlerNesting::MaxNestedHandlers + 20;
        constexpr std::uint32_t Every = 20;
        for (std::uint32_t i = 1; i < Clicks; ++i)
            Played->ClickAt(i * Every);
        int DepthAtTheFirstRefusal = 0;
        std::uint32_t AfterALevel = 0;
        // The innermost game ends a game's length after its click; a click
        // soon after that nests again.
        Played->OnFirstRefusal = [&] {
            DepthAtTheFirstRefusal = Played->Deepest;
            AfterALevel = Played->Games.back()->Start + GameLength + 50;
            Game->Clock.At(AfterALevel - 1, [&] { QVERIFY(Start->isEnabled()); });
            Played->ClickAt(AfterALevel);
        };
        Played->Click();

        const int Limit = HandlerNesting::NestingLimit();
        const std::size_t Stack = StackLimit();
        QCOMPARE_LE(Limit, HandlerNesting::MaxNestedHandlers);
        if (Stack >= std::size_t{8} << 20)
            QCOMPARE(Limit, HandlerNesting::MaxNestedHandlers);
        QCOMPARE(DepthAtTheFirstRefusal, Limit);
        QCOMPARE(Played->Deepest, Limit);
        QCOMPARE(Played->Refused, Clicks - Limit);
        QCOMPARE(static_cast<int>(Played->Games.size()), Limit + 1);
        QCOMPARE_GT(Played->Games.back()->Start, AfterALevel - 1);
        CheckNesting(*Played);
        CheckGameOver(Game->Recorder);
        QVERIFY(Start->isEnabled());

        // At the deepest level at least half the stack is left for what runs
        // inside it.
        const std::size_t PerLevel = Played->StackPerLevel();
        qInfo("depth limit %d: %zu bytes of stack a level, %zu at the deepest; stack limit %zu bytes", Limit, PerLevel,
              Played->DeepestStack, Stack);
        QCOMPARE_LT(Played->DeepestStack, Stack / 2);
    }
};

// A hundred nested games take millions of passes of the event loop, each a
// round trip to Wine's server on Qt's Windows loop.
FORMKIT_TEST_MAIN_ON(RobustnessTest, PlainEventDispatcher)
#include "tst_robustness.moc"
