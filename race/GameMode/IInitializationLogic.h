#pragma once

namespace race {

class CarActorManager;
class GamePlayManager;

// What a mode logic keeps of the race scene; the director hands it over once per created logic.
class IInitializationLogic {
public:
    virtual ~IInitializationLogic() = default;
    virtual void Initialization(GamePlayManager* director, CarActorManager* actors) = 0;
};

}  // namespace race
