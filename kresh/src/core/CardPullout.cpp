/*
 * Does nothing; a message function passed in is dropped, not stored.
 */
#include "CardPullout.h"

namespace CardPullout {

void Init() {}
void Shutdown() {}
void Check() {}
void SetMessageFunction(MessageFunction) {}

}  // namespace CardPullout
