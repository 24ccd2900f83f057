// The game's resource name table: 32-byte, NUL-padded names by index.
#pragma once

const unsigned kResourcesFileCount = 246;
const unsigned kResourcesNameSize = 32;

extern const char ResourcesFiles[kResourcesFileCount][kResourcesNameSize];

// Indexes the data format relies on.
const unsigned kResourcesNoFile = 0;
const unsigned kResourcesTypeSet = 228;  // "types.typ"
