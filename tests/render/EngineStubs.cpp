// The game module supplies the state table and its log records; engine tests
// that do not link the game need neither.
#include "Game.h"

Game::State* GameState::Create(GameStateId) { return nullptr; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}
