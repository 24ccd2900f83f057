/*
 * Accepts a model and ignores it; the pointer is never read.
 */
#include "AsyncDraw.h"

void AsyncDrawModel(const void*) {}
