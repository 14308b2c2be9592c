#include "state/Manager/GameManager.h"

#include "engine/core/ResettableState.h"

namespace state {

GameManager::Statics& GameManager::GetStatics() {
    return engine::ResettableState<Statics>();
}

engine::Event<int32_t>& GameManager::ForceSaveGameData() {
    return GetStatics().ForceSaveGameData;
}

void GameManager::RegisterApplicationStop(Hook action) {
    GetStatics().onApplicationStop.Add(std::move(action));
}

void GameManager::UnregisterApplicationStop(const Hook& action) {
    GetStatics().onApplicationStop.Remove(action);
}

void GameManager::RegisterApplicationResume(Hook action) {
    GetStatics().onApplicationResume.Add(std::move(action));
}

void GameManager::UnregisterApplicationResume(const Hook& action) {
    GetStatics().onApplicationResume.Remove(action);
}

engine::Event<>& GameManager::onApplicationStop() {
    return GetStatics().onApplicationStop;
}

engine::Event<>& GameManager::onApplicationResume() {
    return GetStatics().onApplicationResume;
}

bool GameManager::LoadDataCompleted() {
    return GetStatics().m_LoadDataCompleted;
}

void GameManager::SetLoadDataCompleted(bool value) {
    GetStatics().m_LoadDataCompleted = value;
}

bool GameManager::IsStartGame() {
    return GetStatics().IsStartGame;
}

void GameManager::SetIsStartGame(bool value) {
    GetStatics().IsStartGame = value;
}

}  // namespace state
