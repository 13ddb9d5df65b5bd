#include "GameTiming.h"
#include "SimulatedClock.h"
#include "TButton.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TestMain.h"
#include "WorkedGame.h"
#include "kolvan12_Tormelsang.h"

#include <QAccessible>

#include <algorithm>
#include <vector>

namespace {

// What assistive technology is told, and when: once as the controls' own
// events report it (a place selected, the label's new name, a place no longer
// showing), once as announcements, where Qt has them.
struct Told {
    std::uint32_t Time;
    QString What;
    bool operator==(const Told&) const = default;
};

const SimulatedClock* RecordingClock = nullptr;
std::vector<Told> FromStates;
std::vector<Told> Announced;

void Record(QAccessibleEvent* Event)
{
    if (!RecordingClock)
        return;
    const std::uint32_t Now = RecordingClock->Now();
    QObject* Source = Event->object();
    auto* Panel = dynamic_cast<TPanel*>(Source);
    switch (Event->type()) {
    case QAccessible::SelectionAdd:
        if (Panel)
            FromStates.push_back({Now, Panel->text()});
        break;
    case QAccessible::ObjectHide:
        if (Panel)
            FromStates.push_back({Now, Panel->text() + " left"});
        break;
    case QAccessible::NameChanged:
        if (auto* Label = dynamic_cast<TLabel*>(Source))
            FromStates.push_back({Now, Label->text()});
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        Announced.push_back({Now, static_cast<QAccessibleAnnouncementEvent*>(Event)->message()});
        break;
#endif
    default:
        break;
    }
}

// The worked game as it is told, started at Click: the child counted as its
// place lights, the word as the light moves on, the child who leaves.
std::vector<Told> TheWorkedGame(std::uint32_t Click)
{
    std::vector<Told> Game;
    for (std::size_t r = 0; r < 8; ++r) {
        const std::uint32_t RoundStart = Click + static_cast<std::uint32_t>(r) * RoundLength;
        for (std::size_t b = 0; b < 4; ++b) {
            const std::uint32_t Lights = RoundStart + static_cast<std::uint32_t>(b) * Beat;
            // No one is told of a light on the hidden place.
            if (r == 0 || b > 0)
                Game.push_back({Lights, ToQString(WorkedGame[r].Lit[b])});
            Game.push_back({Lights + Beat, ToQString(Words[b])});
        }
        Game.push_back({RoundStart + 4 * Beat, ToQString(WorkedGame[r].Leaver) + " left"});
    }
    return Game;
}

// Qt before 6.8 hands its accessibility updates on only while assistive
// technology listens; there the end-to-end tests hear them.
constexpr bool UpdatesHandedOn = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
constexpr const char* NoUpdates = "Qt before 6.8 hands on no accessibility updates here";

std::vector<QString> Texts(const std::vector<Told>& Told)
{
    std::vector<QString> Found;
    for (const auto& [Time, What] : Told)
        Found.push_back(What);
    return Found;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<SimulatedClock> Clock;
    TButton* Start = nullptr;

private slots:
    void initTestCase() { QAccessible::installUpdateHandler(Record); }

    void init()
    {
        Form = std::make_unique<TForm1>(Application);
        Form->show();
        Start = Form->findChild<TButton*>("Button1");
        Start->setFocus();
        Clock = std::make_unique<SimulatedClock>(1000);
        RecordingClock = Clock.get();
        FromStates.clear();
        Announced.clear();
    }

    void cleanup()
    {
        RecordingClock = nullptr;
        Clock.reset();
        Form.reset();
    }

    void aWholeGameIsToldBeatByBeat()
    {
        if (!UpdatesHandedOn)
            QSKIP(NoUpdates);
        Start->click();
        std::vector<Told> Expected = TheWorkedGame(1000);
        QCOMPARE(FromStates, Expected);
        Expected.push_back({Expected.back().Time, "All places are empty"});
        QCOMPARE(Announced, Expected);
        QCOMPARE(QApplication::focusWidget(), Start);
    }

    void aLitPlaceIsSelectedWhileItShows()
    {
        auto* Panel = Form->findChild<TPanel*>("Panel3");
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Panel);
        Panel->SetColor(clLime);
        QVERIFY(Accessible->state().selected);
        Panel->SetVisible(false);
        QVERIFY(!Accessible->state().selected);
        Panel->SetVisible(true);
        QVERIFY(Accessible->state().selected);
        Panel->SetColor(clBtnFace);
        QVERIFY(!Accessible->state().selected);
        QCOMPARE(Accessible->text(QAccessible::Name), QString("Panel3"));
    }

    // Each press through assistive technology clicks once, at once, as a key
    // does: presses a twentieth of a second apart start a game each, each
    // inside the one before.
    void eachPressThroughAssistiveTechnologyClicksAtOnce()
    {
        QAccessibleActionInterface* Actions = QAccessible::queryAccessibleInterface(Start)->actionInterface();
        QVERIFY(Actions);
        QCOMPARE(Actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        // The click is posted to the event loop: it comes at its next pass.
        std::vector<std::uint32_t> Expected;
        for (std::uint32_t p = 1; p <= 5; ++p) {
            const std::uint32_t Pressed = 1000 + 50 * p;
            Clock->At(Pressed, [Actions] { Actions->doAction(QAccessibleActionInterface::pressAction()); });
            Expected.push_back(Pressed + 1);
        }
        std::vector<std::uint32_t> Clicked;
        const TNotifyEvent Game = Start->OnClick;
        Start->OnClick = [&, Game](TObject* Sender) {
            Clicked.push_back(Clock->Now());
            Game(Sender);
        };
        while (Clicked.size() < Expected.size() && Clock->Now() < Expected.back() + Beat)
            QCoreApplication::processEvents();
        QCOMPARE(Clicked, Expected);
    }

    void aNestedGameTellsOnlyItsOwnBeats_data()
    {
        QTest::addColumn<std::uint32_t>("Nested");
        // The label shows "ein" as the nested game begins, and its first word
        // is "ein" again.
        QTest::newRow("while Ubek is lit in the second round") << 1000 + RoundLength + Beat + 200;
        // The nested game ends on "ab", the word the first game says next.
        QTest::newRow("while Mibo is lit in the first round") << 1000 + 3 * Beat + 200;
    }

    // A click during a game starts a game inside it: it is told as a game of
    // its own, but a child who left before it does not leave again; the
    // first game then goes on with its words alone, as every place has gone.
    // Every word is told, the label's name changed or not.
    void aNestedGameTellsOnlyItsOwnBeats()
    {
        if (!UpdatesHandedOn)
            QSKIP(NoUpdates);
        QFETCH(std::uint32_t, Nested);
        Clock->At(Nested, [this] { Start->click(); });
        Start->click();

        std::vector<QString> Expected;
        std::vector<QString> LeftBefore;
        for (const auto& [Time, What] : TheWorkedGame(1000))
            if (Time < Nested) {
                Expected.push_back(What);
                if (What.endsWith(" left"))
                    LeftBefore.push_back(What);
            }
        for (const QString& What : Texts(TheWorkedGame(Nested)))
            if (std::ranges::find(LeftBefore, What) == LeftBefore.end())
                Expected.push_back(What);
        const std::size_t NestedEnd = Expected.size();
        for (const auto& [Time, What] : TheWorkedGame(1000))
            if (Time > Nested && std::ranges::find(Words, ToAnsiString(What)) != Words.end())
                Expected.push_back(What);
        QCOMPARE(Texts(FromStates), Expected);
        Expected.insert(Expected.begin() + static_cast<std::ptrdiff_t>(NestedEnd), "All places are empty");
        QCOMPARE(Texts(Announced), Expected);
    }
};

FORMKIT_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
