/*
 * Buffering cannot be turned on: the setter drops its argument.
 */
#include "Graphics3D.h"

void Graphics3D::Init() {}

bool Graphics3D::GetUseBuffering() { return false; }

void Graphics3D::SetUseBuffering(bool) {}
