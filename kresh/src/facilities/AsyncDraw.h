// Drawing 3D models in the background of a frame: nothing draws the 3D layer
// here, so it does nothing.
#pragma once

void AsyncDrawModel(const void* model);
