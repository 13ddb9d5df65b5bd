#include "GameRecorder.h"
#include "SimulatedClock.h"
#include "TButton.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "kolvan12_Tormelsang.h"

#include <random>

namespace {

constexpr std::uint32_t GameLength = 8 * (4 * 501 + 801);

struct Game {
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
    int Depth = 0;
    bool Ended = false;
};

} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    // A hundred clicks on Start at random times, each during a game: most
    // nest inside the game before them, some come after a nested game has
    // ended, in the game it returned to.
    void aHundredClicksDuringGames()
    {
        TForm1 Form(Application);
        Form.show();
        SimulatedClock Clock(0);
        GameRecorder Recorder(Form, Clock);
        auto* Start = Form.findChild<TButton*>("Button1");

        std::vector<Game> Games(101);
        int Depth = 0;
        std::uintptr_t StackTop = 0;
        std::size_t DeepestStack = 0;
        const auto Play = [&](Game& Played) {
            const char Frame = 0;
            const auto Here = reinterpret_cast<std::uintptr_t>(&Frame);
            if (StackTop == 0)
                StackTop = Here;
            DeepestStack = std::max<std::size_t>(DeepestStack, StackTop - Here);
            Played = {Clock.Now(), 0, ++Depth, false};
            Start->click();
            Played.End = Clock.Now();
            Played.Ended = true;
            --Depth;
        };

        std::mt19937 Random(20261218);
        std::uniform_int_distribution<std::uint32_t> Gap(1, GameLength * 3 / 2);
        std::uint32_t When = 0;
        for (std::size_t i = 1; i < Games.size(); ++i) {
            When += Gap(Random);
            Clock.At(When, [&, i] { Play(Games[i]); });
        }
        Play(Games[0]);

        int Deepest = 0;
        for (std::size_t i = 0; i < Games.size(); ++i) {
            QVERIFY2(Games[i].Ended, qPrintable(QString("game %1 never started or never ended").arg(i)));
            QCOMPARE_GE(Games[i].End - Games[i].Start, GameLength);
            Deepest = std::max(Deepest, Games[i].Depth);
            // Games nest: one that started later, during this one, ended first.
            for (std::size_t j = i + 1; j < Games.size() && Games[j].Start < Games[i].End; ++j)
                QCOMPARE_LE(Games[j].End, Games[i].End);
        }
        QCOMPARE_GT(Deepest, 10);
        QCOMPARE(Recorder.Only("hidden").size(), 8u);
        QCOMPARE(Recorder.Label->Caption(), "ab");
        for (TPanel* Panel : Recorder.Panels)
            QVERIFY(!Panel->Visible());

        // Each level of nesting costs the frames of one click and one pause.
        const std::size_t PerLevel = DeepestStack / static_cast<std::size_t>(Deepest - 1);
        qInfo("nesting: %d games deep at most; stack %zu bytes at the deepest, %zu bytes a level", Deepest,
              DeepestStack, PerLevel);
        QCOMPARE_LT(PerLevel, 64u * 1024u);
    }
};

FORMKIT_TEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
