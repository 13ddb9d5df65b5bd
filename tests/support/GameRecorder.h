#pragma once

#include "AnsiText.h"

#include <QObject>

#include <cstdint>
#include <vector>

class SimulatedClock;
class TForm;
class TLabel;
class TPanel;

// What a viewer of the window sees change, with the simulated time of each
// change: "Ovra lit", "Ovra unlit", "Falto hidden", and "ein said" for a word
// the label shows.
struct Sighting {
    std::uint32_t Time;
    AnsiString What;
    bool operator==(const Sighting&) const = default;
};

class GameRecorder : public QObject {
public:
    GameRecorder(TForm& Form, SimulatedClock& Clock);

    // The sightings whose text ends in Suffix, with the suffix cut off.
    std::vector<Sighting> Only(const AnsiString& Suffix) const;

    std::vector<Sighting> Sightings;
    // The panels, by object name, in the order they were hidden.
    std::vector<AnsiString> HiddenPanels;

    std::vector<TPanel*> Panels;
    TLabel* Label;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Note(const AnsiString& What);

    SimulatedClock& FClock;
    AnsiString FLastLabel;
};
