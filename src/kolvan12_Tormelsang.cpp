// The main window: the children's names, the rhyme, the ring of places and the counting-out game.
#include "kolvan12_Tormelsang.h"

#include "Unit_Hilfe.h"

#include <memory>

TForm1* Form1 = nullptr;

// Defined in this order so that program end releases RhymeWords first.
const std::array<AnsiString, 8> ChildNames = {"Ovra", "Tavoran", "Rivu", "Mibo", "Falto", "Ubek", "Hovi", "Ezu"};
const std::array<AnsiString, 4> RhymeWords = {"ein", "Blatt", "f\xE4llt", "ab"};

std::array<TControl*, 8> Places = {};
TRingNode* FirstNode = nullptr;
TRingNode* CurrentNode = nullptr;
TRingNode* NewNode = nullptr;

namespace {

// Owns the nodes of the latest ring, removed ones included: a cursor standing
// on a removed node still follows its Next.
std::array<std::unique_ptr<TRingNode>, 8> RingNodes;

} // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    setupUi(this);
    Loaded({{"Button1Click", [this](TObject* Sender) { Button1Click(Sender); }}});
}

void TForm1::BuildRing()
{
    // Every node is taken from the heap before anything changes: a start that
    // finds no memory leaves a waiting game its ring and its cursor.
    std::array<std::unique_ptr<TRingNode>, 8> Taken;
    for (std::unique_ptr<TRingNode>& Node : Taken)
        Node = std::make_unique<TRingNode>();

    for (std::size_t i = 0; i < 8; ++i) {
        Places[i] = &dynamic_cast<TControl&>(*Components()[i]);
        Places[i]->SetCaption(ChildNames[i]);
    }

    for (std::size_t i = 0; i < 8; ++i) {
        NewNode = Taken[i].get();
        NewNode->Place = &Places[i];
        if (i == 0) {
            FirstNode = NewNode;
        } else {
            CurrentNode->Next = NewNode;
            NewNode->Prev = CurrentNode;
            if (i == 7) {
                NewNode->Next = FirstNode;
                FirstNode->Prev = NewNode;
            }
        }
        CurrentNode = NewNode;
    }
    // Nothing refers to the earlier ring any more: a game waiting in a pause
    // reads CurrentNode afresh, and that now points into this ring.
    RingNodes = std::move(Taken);
}

void TForm1::Button1Click(TObject*)
{
    BuildRing();
    CurrentNode = FirstNode;
    for (int Round = 0; Round < 8; ++Round) {
        for (const AnsiString& Word : RhymeWords) {
            (*CurrentNode->Place)->SetColor(clLime);
            Pause(500);
            (*CurrentNode->Place)->SetColor(clBtnFace);
            Label1->SetCaption(Word);
            CurrentNode = CurrentNode->Next;
        }
        (*CurrentNode->Place)->SetVisible(false);
        CurrentNode->Next->Prev = CurrentNode->Prev;
        CurrentNode->Prev->Next = CurrentNode->Next;
        Pause(800);
    }
}
