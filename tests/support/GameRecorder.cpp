/*
 * Turns a running game into a timed list of sightings. Panels are watched through an event filter,
 * the label by comparing its caption at each reading of the clock. Both ways end in Note, which
 * stamps the sighting with the simulated time.
 */
#include "GameRecorder.h"

#include "SimulatedClock.h"
#include "TForm.h"
#include "TLabel.h"
#include "TPanel.h"

#include <QEvent>

GameRecorder::GameRecorder(TForm& Form, SimulatedClock& Clock)
    : Label(Form.findChild<TLabel*>("Label1")), FClock(Clock), FLastLabel(Label->Caption())
{
    for (int i = 1; i <= 8; ++i) {
        Panels.push_back(Form.findChild<TPanel*>(QString("Panel%1").arg(i)));
        Panels.back()->installEventFilter(this);
    }
    // A caption change sends no event; the label is looked at whenever the
    // game looks at the clock, which it does after every change it makes.
    Clock.OnRead = [this](std::uint32_t) {
        // The same word set twice running makes one sighting.
        if (Label->Caption() != FLastLabel) {
            FLastLabel = Label->Caption();
            Note(FLastLabel + " said");
        }
    };
}

std::vector<Sighting> GameRecorder::Only(const AnsiString& Suffix) const
{
    std::vector<Sighting> Found;
    // The space is matched too, so "lit" finds "Ovra lit" but not "Ovra unlit"; of its 8
    // characters, 8 - 3 - 1 = 4 are kept, "Ovra".
    for (const Sighting& Seen : Sightings)
        if (Seen.What.ends_with(" " + Suffix))
            Found.push_back({Seen.Time, Seen.What.substr(0, Seen.What.size() - Suffix.size() - 1)});
    return Found;
}

bool GameRecorder::eventFilter(QObject* Watched, QEvent* Event)
{
    // The cast holds because the constructor installs this filter on panels alone.
    auto* Panel = static_cast<TPanel*>(Watched);
    switch (Event->type()) {
    case QEvent::PaletteChange:
        Note(Panel->Caption() + (Panel->Color() == clLime      ? " lit"
                                 : Panel->Color() == clBtnFace ? " unlit"
                                                               : " recoloured"));
        break;
    case QEvent::HideToParent:
        Note(Panel->Caption() + " hidden");
        HiddenPanels.push_back(Panel->objectName().toStdString());
        break;
    case QEvent::ShowToParent:
        Note(Panel->Caption() + " shown");
        break;
    default:
        break;
    }
    // False lets the panel handle the event itself.
    return false;
}

void GameRecorder::Note(const AnsiString& What)
{
    Sightings.push_back({FClock.Now(), What});
}
