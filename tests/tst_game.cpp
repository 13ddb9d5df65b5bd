#include "GameFixture.h"
#include "GameTiming.h"
#include "TButton.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "WorkedGame.h"
#include "kolvan12_Tormelsang.h"

#include <cstdlib>
#include <new>
#include <optional>
#include <set>

namespace {

const std::vector<AnsiString> VanishOrder = {"Panel5", "Panel1", "Panel6", "Panel3",
                                             "Panel2", "Panel4", "Panel8", "Panel7"};

std::vector<TRingNode*> RingFrom(TRingNode* Start)
{
    std::vector<TRingNode*> Ring{Start};
    for (TRingNode* Node = Start->Next; Node != Start && Ring.size() <= 8; Node = Node->Next)
        Ring.push_back(Node);
    return Ring;
}

// Watches the allocations of a ring node's size from Arm on: notes where the
// first eight went, and fails the Nth if one is given, which disarms it.
struct NodeSizedAllocations {
    bool Armed = false;
    std::size_t Failing = 0;
    std::size_t Taken = 0;
    std::array<void*, 8> First{};

    void Arm(std::size_t FailNth) { *this = {true, FailNth, 0, {}}; }
};
NodeSizedAllocations NodeSized;

AnsiString NameOf(const TRingNode* Node)
{
    return (*Node->Place)->Caption();
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT

    std::optional<GameFixture> Game;

    // Clicks Start and returns when the game it starts is over.
    void Play() { Game->Start.click(); }

    // What a viewer sees of a game started at Click, beat by beat.
    void CheckTheWorkedGame(std::uint32_t Click)
    {
        const std::vector<Sighting> Lit = Game->Recorder.Only("lit");
        const std::vector<Sighting> Unlit = Game->Recorder.Only("unlit");
        const std::vector<Sighting> Labels = Game->Recorder.Only("said");
        const std::vector<Sighting> Hidden = Game->Recorder.Only("hidden");
        QCOMPARE(Lit.size(), 32u);
        QCOMPARE(Unlit.size(), 32u);
        QCOMPARE(Labels.size(), 32u);
        QCOMPARE(Hidden.size(), 8u);
        for (std::size_t r = 0; r < 8; ++r) {
            const std::uint32_t RoundStart = Click + static_cast<std::uint32_t>(r) * RoundLength;
            for (std::size_t b = 0; b < 4; ++b) {
                const std::size_t i = 4 * r + b;
                const std::uint32_t Lights = RoundStart + static_cast<std::uint32_t>(b) * Beat;
                QCOMPARE(Lit[i], (Sighting{Lights, WorkedGame[r].Lit[b]}));
                QCOMPARE(Unlit[i], (Sighting{Lights + Beat, WorkedGame[r].Lit[b]}));
                // The word changes as the light moves on.
                QCOMPARE(Labels[i].Time, Lights + Beat);
                QCOMPARE(Labels[i].What, Words[b]);
            }
            QCOMPARE(Hidden[r], (Sighting{RoundStart + 4 * Beat, WorkedGame[r].Leaver}));
        }
        QCOMPARE(Game->Recorder.HiddenPanels, VanishOrder);
        QVERIFY(std::none_of(Game->Recorder.Sightings.begin(), Game->Recorder.Sightings.end(),
                             [](const Sighting& Seen) { return Seen.What.ends_with(" shown"); }));

        for (TPanel* Panel : Game->Recorder.Panels) {
            QVERIFY(!Panel->Visible());
            QCOMPARE(Panel->Color(), clBtnFace);
        }
        QCOMPARE(Game->Recorder.Label->Caption(), "ab");
        QCOMPARE(CurrentNode->Next, CurrentNode);
        QCOMPARE(CurrentNode->Prev, CurrentNode);
    }

private slots:
    void init() { Game.emplace(1000); }
    void cleanup()
    {
        Game.reset();
        NodeSized = {};
    }

    void theRingAsTheGameStarts()
    {
        // Settings the game must leave alone: it writes captions, nothing else.
        Game->Recorder.Panels[2]->SetVisible(false);
        Game->Recorder.Panels[1]->SetColor(clSilver);

        bool Looked = false;
        Game->Clock.OnRead = [&](std::uint32_t) {
            if (std::exchange(Looked, true))
                return;
            QCOMPARE(FirstNode, CurrentNode);
            QCOMPARE(NewNode, FirstNode->Prev);
            const std::vector<TRingNode*> Ring = RingFrom(FirstNode);
            QCOMPARE(Ring.size(), 8u);
            for (std::size_t i = 0; i < 8; ++i) {
                QCOMPARE(Ring[i]->Place, &Places[i]);
                QCOMPARE(Places[i], dynamic_cast<TControl*>(Game->Form.Components()[i]));
                QCOMPARE(Ring[i]->Next, Ring[(i + 1) % 8]);
                QCOMPARE(Ring[i]->Prev, Ring[(i + 7) % 8]);
            }
            const std::vector<AnsiString> Captions = {"Ovra",  "Tavoran", "Rivu", "Mibo",
                                                      "Falto", "Ubek",    "Hovi", "Ezu"};
            for (std::size_t i = 0; i < 8; ++i)
                QCOMPARE(Game->Recorder.Panels[i]->Caption(), Captions[i]);
            QVERIFY(!Game->Recorder.Panels[2]->Visible());
            QCOMPARE(Game->Recorder.Panels[1]->Color(), clSilver);
            QCOMPARE(Game->Recorder.Panels[0]->Color(), clLime);
            QCOMPARE(Game->Recorder.Label->Caption(), "ein Blatt f\xE4llt ab");
        };
        Play();
        QVERIFY(Looked);
    }

    void aWholeGameBeatByBeat()
    {
        const std::uint32_t Click = Game->Clock.Now();
        Play();
        QCOMPARE(Game->Clock.Now(), Click + GameLength);
        CheckTheWorkedGame(Click);
    }

    // A start that finds no memory for its ring, at any of its eight nodes,
    // changes nothing: the game it came during plays on as if it had not.
    void aStartWithoutMemoryDuringAGame_data()
    {
        QTest::addColumn<std::size_t>("Node");
        for (std::size_t Node = 1; Node <= 8; ++Node)
            QTest::newRow(qPrintable(QString("node %1").arg(Node))) << Node;
    }

    void aStartWithoutMemoryDuringAGame()
    {
        QFETCH(std::size_t, Node);
        const std::uint32_t Click = Game->Clock.Now();
        bool Refused = false;
        Game->Clock.At(Click + 2 * Beat + 100, [&] {
            const std::array<TControl*, 8> PlacesBefore = Places;
            const std::array<TRingNode*, 3> NodesBefore = {FirstNode, CurrentNode, NewNode};
            std::array<AnsiString, 8> CaptionsBefore;
            for (std::size_t i = 0; i < 8; ++i)
                CaptionsBefore[i] = Game->Recorder.Panels[i]->Caption();
            Game->Recorder.Panels[0]->SetCaption("Somebody");
            CaptionsBefore[0] = "Somebody";

            QTest::ignoreMessage(QtCriticalMsg, "std::bad_alloc");
            NodeSized.Arm(Node);
            const std::uint32_t Clicked = Game->Clock.Now();
            Play();
            Refused = !NodeSized.Armed && Game->Clock.Now() == Clicked;
            QCOMPARE(Places, PlacesBefore);
            QCOMPARE((std::array<TRingNode*, 3>{FirstNode, CurrentNode, NewNode}), NodesBefore);
            for (std::size_t i = 0; i < 8; ++i)
                QCOMPARE(Game->Recorder.Panels[i]->Caption(), CaptionsBefore[i]);
            Game->Recorder.Panels[0]->SetCaption("Ovra");
        });
        Play();
        QVERIFY2(Refused, "the start did not fail where it should have, or took time");
        QCOMPARE(Game->Clock.Now(), Click + GameLength);
        CheckTheWorkedGame(Click);
    }

    // What the test above fails are the ring's nodes: armed as there, the
    // watch sees the eight nodes of the start, in slot order, as the first
    // allocations of their size.
    void theFailedAllocationsAreTheNodes()
    {
        std::vector<void*> Ring;
        Game->Clock.At(Game->Clock.Now() + 2 * Beat + 100, [&] {
            Game->Clock.OnRead = [&](std::uint32_t) {
                if (!Ring.empty())
                    return;
                const std::vector<TRingNode*> Nodes = RingFrom(FirstNode);
                Ring.assign(Nodes.begin(), Nodes.end());
            };
            NodeSized.Arm(0);
            Play();
        });
        Play();
        QCOMPARE(Ring, std::vector<void*>(NodeSized.First.begin(), NodeSized.First.end()));
    }

    void removedChildrenLeaveTheRing()
    {
        const std::uint32_t Click = Game->Clock.Now();
        int Checked = 0;
        for (std::uint32_t r = 0; r < 8; ++r) {
            // Half way through the wait after the round's child has left.
            Game->Clock.At(Click + r * RoundLength + 4 * Beat + Wait / 2, [&, r] {
                TRingNode* Removed = CurrentNode;
                QCOMPARE(NameOf(Removed), WorkedGame[r].Leaver);
                QVERIFY(!(*Removed->Place)->Visible());
                const std::vector<TRingNode*> Ring = RingFrom(Removed->Next);
                QCOMPARE(Ring.size(), r < 7 ? 7u - r : 1u);
                for (std::size_t i = 0; i < Ring.size(); ++i) {
                    QCOMPARE(Ring[i]->Next->Prev, Ring[i]);
                    QCOMPARE(Ring[i]->Prev->Next, Ring[i]);
                    QVERIFY(r == 7 || Ring[i] != Removed);
                    QVERIFY(r == 7 || (*Ring[i]->Place)->Visible());
                }
                // The removed child still leads to the one who followed it.
                QCOMPARE(NameOf(Removed->Next), r < 7 ? WorkedGame[r + 1].Lit[1] : AnsiString("Hovi"));
                ++Checked;
            });
        }
        Play();
        QCOMPARE(Checked, 8);
    }

    void startAgainAfterAFinishedGame()
    {
        std::set<TRingNode*> FirstRing;
        Game->Clock.OnRead = [&, Label = Game->Clock.OnRead](std::uint32_t Now) {
            Label(Now);
            if (FirstRing.empty()) {
                const std::vector<TRingNode*> Ring = RingFrom(FirstNode);
                FirstRing = {Ring.begin(), Ring.end()};
            }
        };
        Play();
        Game->Recorder.Panels[0]->SetCaption("Somebody");
        Game->Recorder.Sightings.clear();

        const std::uint32_t Click = Game->Clock.Now();
        bool Looked = false;
        Game->Clock.At(Click, [&] {
            Looked = true;
            QCOMPARE(Game->Recorder.Panels[0]->Caption(), "Ovra");
            for (TRingNode* Node : RingFrom(FirstNode))
                QVERIFY(!FirstRing.contains(Node));
        });
        Play();
        QVERIFY(Looked);
        QCOMPARE(Game->Clock.Now(), Click + GameLength);

        // Nothing shows again; the rhyme still runs its eight rounds.
        QVERIFY(Game->Recorder.Only("shown").empty());
        for (TPanel* Panel : Game->Recorder.Panels)
            QVERIFY(!Panel->Visible());
        const std::vector<Sighting> Labels = Game->Recorder.Only("said");
        QCOMPARE(Labels.size(), 32u);
        QCOMPARE(Labels.back(), (Sighting{Click + 8 * RoundLength - Wait, "ab"}));
        // A hidden place still turns green on its beats.
        QCOMPARE(Game->Recorder.Only("lit").size(), 32u);
    }

    void startDuringAGame()
    {
        const std::uint32_t Click = Game->Clock.Now();
        std::uint32_t NestedClick = 0;
        std::uint32_t NestedEnd = 0;
        std::size_t SeenBeforeNestedEnd = 0;
        // During the third beat of the first round, Rivu lit.
        Game->Clock.At(Click + 2 * Beat + 100, [&] {
            NestedClick = Game->Clock.Now();
            Play();
            NestedEnd = Game->Clock.Now();
            SeenBeforeNestedEnd = Game->Recorder.Sightings.size();
        });
        Play();
        const std::uint32_t OuterEnd = Game->Clock.Now();

        QCOMPARE(NestedEnd, NestedClick + GameLength);
        // The nested game plays out as any game does.
        QCOMPARE(Game->Recorder.HiddenPanels, VanishOrder);
        const std::vector<Sighting> Hidden = Game->Recorder.Only("hidden");
        for (std::uint32_t r = 0; r < 8; ++r)
            QCOMPARE(Hidden[r].Time, NestedClick + r * RoundLength + 4 * Beat);

        // Then the outer game goes on from the cursor the nested one left:
        // the last child, linked to itself, counted on every beat.
        std::vector<AnsiString> LitAfter;
        for (std::size_t i = SeenBeforeNestedEnd; i < Game->Recorder.Sightings.size(); ++i)
            if (Game->Recorder.Sightings[i].What.ends_with(" lit"))
                LitAfter.push_back(Game->Recorder.Sightings[i].What);
        QCOMPARE(LitAfter, std::vector<AnsiString>(1 + 7 * 4, "Hovi lit"));
        // The rest of its third beat, its fourth, its wait and seven rounds.
        QCOMPARE(OuterEnd, NestedEnd + Beat + Wait + 7 * RoundLength);
        QCOMPARE(Game->Recorder.Label->Caption(), "ab");
        for (TPanel* Panel : Game->Recorder.Panels)
            QVERIFY(!Panel->Visible());
    }
};

// Every non-aligned form is replaced, so that what one form allocates any
// other may free (as the sanitizers check). These are the allocation
// functions: what they free, they allocated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t Size)
{
    const bool Watched = Size == sizeof(TRingNode) && NodeSized.Armed;
    const std::size_t Nth = Watched ? ++NodeSized.Taken : 0;
    if (Watched && Nth == NodeSized.Failing) {
        NodeSized.Armed = false;
        throw std::bad_alloc();
    }
    void* Taken = std::malloc(Size == 0 ? 1 : Size);
    if (!Taken)
        throw std::bad_alloc();
    if (Watched && Nth <= NodeSized.First.size())
        NodeSized.First[Nth - 1] = Taken;
    return Taken;
}

void* operator new[](std::size_t Size)
{
    return ::operator new(Size);
}

void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(Size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t Size, const std::nothrow_t& NoThrow) noexcept
{
    return ::operator new(Size, NoThrow);
}

void operator delete(void* Taken) noexcept
{
    std::free(Taken);
}

void operator delete[](void* Taken) noexcept
{
    std::free(Taken);
}

void operator delete(void* Taken, std::size_t) noexcept
{
    std::free(Taken);
}

void operator delete[](void* Taken, std::size_t) noexcept
{
    std::free(Taken);
}

void operator delete(void* Taken, const std::nothrow_t&) noexcept
{
    std::free(Taken);
}

void operator delete[](void* Taken, const std::nothrow_t&) noexcept
{
    std::free(Taken);
}

#pragma GCC diagnostic pop

FORMKIT_TEST_MAIN(GameTest)
#include "tst_game.moc"
