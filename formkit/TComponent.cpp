/*
 * Keeps both ends of the ownership link in step: whichever of owner and owned goes first, the
 * other forgets it.
 */
#include "TComponent.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    if (FOwner)
        std::erase(FOwner->FComponents, this);
    for (TComponent* Owned : FComponents)
        Owned->FOwner = nullptr;
}

void TComponent::Loaded(const TEventHandlers&) {}
