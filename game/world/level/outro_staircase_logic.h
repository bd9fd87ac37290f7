#pragma once

#include "game/quests/hidden_object.h"

/// Closes the doors below it that lead to a painting where nothing of one kind is left to find.
class OutroStaircaseLogic : public engine::Component {
public:
    static void Describe(engine::Type<OutroStaircaseLogic>& type);

    void ReevaluateDoors() const;

private:
    engine::AssetRef<HiddenObjectType> _brushHOType;
};
