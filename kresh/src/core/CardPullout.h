// The removable-card check. This console has no card to pull out: every
// function is empty, but file access and the frame loop still call Check.
#pragma once

namespace CardPullout {

typedef void (*MessageFunction)(const char* message);

void Init();
void Shutdown();
void Check();
void SetMessageFunction(MessageFunction function);

}  // namespace CardPullout
