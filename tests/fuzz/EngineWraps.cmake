# The link options of the engine readers' fuzz programs (the unit tests and
# the libFuzzer targets): the resource tests' watches of the file system and
# the render glue, so that no renderer runs in process.
set(FUZZ_ENGINE_WRAPS
  -Wl,--wrap=_Z11FS_OpenFileP6FSFilePKc
  -Wl,--wrap=_Z14transferBGVRAMPKvjj
  -Wl,--wrap=_Z20QDT_SetLayerTileSizeiii
  -Wl,--wrap=_Z19QDT_SetLayerPaletteiPKt
  -Wl,--wrap=_Z16renderARenderersv)
