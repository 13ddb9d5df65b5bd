// The main window TForm1, its ring node, and the game's tables and ring, shared module-wide.
#pragma once

#include "AnsiText.h"
#include "TForm.h"
#include "ui_kolvan12_Tormelsang.h"

#include <array>

// One child of the ring. Place refers to the child's slot in Places; the
// place's control is always read through the slot.
struct TRingNode {
    TRingNode* Prev = nullptr;
    TRingNode* Next = nullptr;
    TControl** Place = nullptr;
};

// The controls Panel1 … Label1 come from the window description, in its order.
class TForm1 : public TForm, private Ui::Form1 {
public:
    explicit TForm1(TComponent* AOwner);

    // Plays a whole game: returns when every child has left the circle.
    void Button1Click(TObject* Sender);

private:
    void BuildRing();
};

extern TForm1* Form1;

extern const std::array<AnsiString, 8> ChildNames;
extern const std::array<AnsiString, 4> RhymeWords;

extern std::array<TControl*, 8> Places;
extern TRingNode* FirstNode;
extern TRingNode* CurrentNode;
extern TRingNode* NewNode;
