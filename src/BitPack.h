// Bit sets over byte arrays: bit n lives in byte n / 8 at bit n mod 8, least
// significant bit first. The byte index wraps at 256, so one set holds at most
// 2048 bits.
#pragma once
#include "AmbrelTypes.h"

// False when n >= count, else bit n.
bool BitPackCheck(const u8* bits, u16 count, u16 n);
// When n < count, sets bit n to value; otherwise nothing.
void BitPackSet(u8* bits, u16 count, u16 n, bool value);
