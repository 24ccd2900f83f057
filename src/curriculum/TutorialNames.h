// Lesson ids of questions: which lesson the hint's tutorial plays for the
// question the player is on. CurManager::CreateTutorialName applies it to the
// current question.
#pragma once
#include "AmbrelTypes.h"
#include "curriculum/CurQuestions.h"

// The lesson id for a question of subject (0 fractions, 1 place value,
// 2 geometry) at level and sublevel, with its index in its set and its
// record. Fractions take the id stored in the record; place value goes by
// level and sublevel; geometry by level, sublevel and index. The empty text
// when no lesson applies (no subject, no record, no such set or index).
const char* TutorialNameFor(u8 subject, u8 level, u8 sublevel, u8 index, const CUR_QUESTION* question);
