// Learning-log helpers: escaped question texts, level codes, and the game,
// area and activity records of game-state changes.
#pragma once
#include "AmbrelTypes.h"
#include "Game.h"

// Mode codes: story play, training-room practice.
extern const char* const GamePlayModeTable[2];

// The area code of a platformer level ("11" to "54"), or null for ids that
// have none (cut-scenes, the credits, the enemy test level).
const char* GamePlayAreaCode(u8 levelId);

// The activity code of a Gadget state ("PP", "BB", "SF", "LK", "SS"), or null.
const char* ActivityCode(GameStateId gadget);

// A new copy of text with each of # $ % ( ) * @ ^ } ~ replaced by a
// three-character code; the caller deletes it with delete[].
void Ambrel_LogParse(const char* text, char** out);

void Ambrel_LogHintRequest(u32 skill, const char* question);
void Ambrel_LogCorrectAnswer(u32 skill, const char* question, const char* answer);
void Ambrel_LogWrongAnswer(u32 skill, const char* question, const char* answer);
void Ambrel_LogLevelUp(char letter, int level, int sublevel);
void Ambrel_LogLevelDown(char letter, int level, int sublevel);
void Ambrel_LogPYLStart(char letter, int level, int sublevel);
void Ambrel_LogPYLEnd(char letter, int level, int sublevel);
void Ambrel_SetCurriculumModeOutcome(int outcome);
// Written by Game::SetState for every requested change (declared in Game.h).
void Ambrel_LogStateChange(GameStateId from, GameStateId to);
