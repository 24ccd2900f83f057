# The libFuzzer build (-DBRINEHOLD_LIBFUZZER=ON, clang): only the loader
# targets, one program each, and the libraries they link, the libraries
# instrumented for coverage with ASan and UBSan. The targets read the sample
# data of a normal build (BRINEHOLD_FUZZ_DATA_BUILD, the folder holding its
# title/). tests/fuzz/run-libfuzzer.sh configures, builds and runs them.
set(BRINEHOLD_FUZZ_DATA_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "A normal build folder whose generated sample data the fuzz targets read")
find_package(GTest REQUIRED)

set(FUZZ_DIR ${PROJECT_SOURCE_DIR}/tests/fuzz)
set(FUZZ_PLENWICK_SRC ${PROJECT_SOURCE_DIR}/Tutorials/Plenwick/Src)

set(FUZZ_ENGINE_TARGETS layer collision-layer tileset ge-tileset typeset scene anim ge-anim font
    localized-text visible-world child-module)
set(FUZZ_GAME_TARGETS save save-checked game-meta.inf)
set(FUZZ_HOST_TARGETS meta.inf profile.json pyl.json input-script png ogg lesson)

# What every target's code sees: the folders of the normal build's data, the
# support headers, and the platform library first in the link order (see
# host/CMakeLists.txt on eglSwapBuffers).
add_library(fuzz_settings INTERFACE)
target_include_directories(fuzz_settings INTERFACE ${FUZZ_DIR} ${PROJECT_SOURCE_DIR}/tests/support
                           ${PROJECT_SOURCE_DIR}/kresh/src/core ${PROJECT_SOURCE_DIR}/kresh/src/files
                           ${PROJECT_SOURCE_DIR}/kresh/src/graphics ${PROJECT_SOURCE_DIR}/kresh/src/text)
target_compile_definitions(fuzz_settings INTERFACE
  BRINEHOLD_TITLE_DIR="${BRINEHOLD_FUZZ_DATA_BUILD}/title/"
  BRINEHOLD_BINARY_DIR="${BRINEHOLD_FUZZ_DATA_BUILD}/"
  BRINEHOLD_SOURCE_DIR="${PROJECT_SOURCE_DIR}/"
  CONSOLE_PATH="${BRINEHOLD_FUZZ_DATA_BUILD}/bin/console")
target_link_libraries(fuzz_settings INTERFACE tessel tessel_runtime brinehold_port GTest::gtest PkgConfig::PNG)

# Built once, shared by every target: the support, the fatal error that
# returns, and each group's table of targets.
add_library(fuzz_support OBJECT ${FUZZ_DIR}/FuzzFatalStop.cpp ${FUZZ_DIR}/FuzzSupport.cpp
            ${PROJECT_SOURCE_DIR}/tests/support/RunConsole.cpp ${PROJECT_SOURCE_DIR}/tests/support/EmulatedHardware.cpp)
target_link_libraries(fuzz_support PUBLIC fuzz_settings)

add_library(fuzz_engine_group OBJECT ${FUZZ_DIR}/FuzzEngineLoaders.cpp
            ${PROJECT_SOURCE_DIR}/tests/resources/ResourceTestSupport.cpp)
target_include_directories(fuzz_engine_group PUBLIC ${PROJECT_SOURCE_DIR}/tests/resources)
target_link_libraries(fuzz_engine_group PUBLIC fuzz_settings brinehold_common kresh)
include(${FUZZ_DIR}/EngineWraps.cmake)
target_link_options(fuzz_engine_group INTERFACE ${FUZZ_ENGINE_WRAPS})

add_library(fuzz_game_group OBJECT ${FUZZ_DIR}/FuzzGameLoaders.cpp)
target_include_directories(fuzz_game_group PUBLIC ${PROJECT_SOURCE_DIR}/tests/player)
target_link_libraries(fuzz_game_group PUBLIC fuzz_settings brinehold_game nlohmann_json::nlohmann_json)

add_library(fuzz_host_group OBJECT ${FUZZ_DIR}/FuzzHostLoaders.cpp
            ${PROJECT_SOURCE_DIR}/tests/lessons/LessonFixtures.cpp
            ${FUZZ_PLENWICK_SRC}/LessonTable.cpp ${FUZZ_PLENWICK_SRC}/LessonLookup.cpp ${FUZZ_PLENWICK_SRC}/CGeoActor.cpp
            ${PROJECT_SOURCE_DIR}/tools/formats/OggVorbis.cpp ${PROJECT_SOURCE_DIR}/tools/DataGen.cpp)
target_include_directories(fuzz_host_group PUBLIC ${FUZZ_PLENWICK_SRC} ${PROJECT_SOURCE_DIR}/tools
                           ${PROJECT_SOURCE_DIR}/tests/lessons)
target_link_libraries(fuzz_host_group PUBLIC fuzz_settings PkgConfig::VORBIS)

# fuzz_<name> in bin/: the target's entry and its group.
function(brinehold_add_fuzzer name group)
  string(REPLACE "." "_" id "${name}")
  string(REPLACE "-" "_" id "${id}")
  add_executable(fuzz_${id} ${FUZZ_DIR}/LibFuzzerMain.cpp)
  target_compile_options(fuzz_${id} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${id} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(fuzz_${id} PRIVATE BRINEHOLD_FUZZ_TARGET="${name}")
  # Objects before the libraries: the fatal stop that returns is taken
  # instead of the engine's own.
  target_link_libraries(fuzz_${id} PRIVATE fuzz_support fuzz_${group}_group)
  set_target_properties(fuzz_${id} PROPERTIES BUILD_RPATH "${CMAKE_BINARY_DIR}/lib")
endfunction()

foreach(name ${FUZZ_ENGINE_TARGETS})
  brinehold_add_fuzzer(${name} engine)
endforeach()
foreach(name ${FUZZ_GAME_TARGETS})
  brinehold_add_fuzzer(${name} game)
endforeach()
foreach(name ${FUZZ_HOST_TARGETS})
  brinehold_add_fuzzer(${name} host)
endforeach()

# The names, one a line, for the run script: the longest runs first, so that
# running them side by side ends soonest.
set(FUZZ_RUN_ORDER anim ge-anim scene collision-layer typeset tileset layer ge-tileset lesson save save-checked
    font input-script profile.json pyl.json ogg png game-meta.inf meta.inf localized-text visible-world child-module)
list(LENGTH FUZZ_RUN_ORDER ordered)
list(LENGTH FUZZ_ENGINE_TARGETS engine)
list(LENGTH FUZZ_GAME_TARGETS game)
list(LENGTH FUZZ_HOST_TARGETS host)
math(EXPR all "${engine} + ${game} + ${host}")
if(NOT ordered EQUAL all)
  message(FATAL_ERROR "FUZZ_RUN_ORDER must name every fuzz target once")
endif()
string(REPLACE ";" "\n" FUZZ_ALL "${FUZZ_RUN_ORDER}")
file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets.txt "${FUZZ_ALL}\n")
