# Build helpers shared by every folder: compiler flags, third-party packages, one static
# library per folder and one GoogleTest executable per library.

# Every compile runs under unit_stats, which appends the unit's wall time and peak memory to
# <build>/unit_stats.log for scripts/build_report, then through ccache when it is installed.
option(CORVEL_UNIT_STATS "Record each unit's compile time and peak memory" ON)
set(corvel_launcher)
if(CORVEL_UNIT_STATS)
  set(corvel_stats_tool ${CMAKE_BINARY_DIR}/unit_stats)
  set(corvel_stats_source ${PROJECT_SOURCE_DIR}/cmake/unit_stats.cpp)
  set(corvel_stats_result 0)
  if(NOT EXISTS ${corvel_stats_tool} OR ${corvel_stats_source} IS_NEWER_THAN ${corvel_stats_tool})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -O1 -o ${corvel_stats_tool} ${corvel_stats_source}
                    RESULT_VARIABLE corvel_stats_result)
  endif()
  if(corvel_stats_result EQUAL 0)
    list(APPEND corvel_launcher ${corvel_stats_tool} ${CMAKE_BINARY_DIR}/unit_stats.log)
  else()
    message(WARNING "unit_stats did not build; compiles are not recorded")
  endif()
endif()
find_program(CORVEL_CCACHE ccache)
if(CORVEL_CCACHE)
  list(APPEND corvel_launcher ${CORVEL_CCACHE})
endif()
if(corvel_launcher)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${corvel_launcher})
endif()

# Every preset builds the libraries in the same unity batches, so a unit that compiles in one
# build compiles in all. -DCORVEL_UNITY=OFF builds each .cpp on its own for one build folder
# (scripts/check_units does so to find units that lean on their batch).
option(CORVEL_UNITY "Build the libraries in unity batches" ON)
set(CORVEL_UNITY_BATCH_SIZE 12 CACHE STRING "Units merged into one unity batch by default")
set(CMAKE_UNITY_BUILD ${CORVEL_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${CORVEL_UNITY_BATCH_SIZE})

# Targets whose units come near a gigabyte each (corvel_library's HEAVY and HEAVY_TESTS: the
# lobby's screens and event handlers, the out-game flows, the dice game and the meta-game's
# larger test batches) compile in a pool of their own, beside the other jobs, with about 2 GB of the machine's
# memory for each, and their compiler collects its garbage sooner. GCC lets its collected heap
# grow to twice what was live at the last collection before it collects again (ggc-min-expand
# is 100 on any machine with a gigabyte or more); in these units most of that heap is the parsed
# tree, which stays live to the end, so their peak came close to twice it, up to 1.3 GB in the
# sanitized preset. Collecting at 30 % growth keeps them under a gigabyte for about a fifth more
# compile time, which only these targets pay. CORVEL_HEAVY_GC_EXPAND=100 restores GCC's default.
cmake_host_system_information(RESULT corvel_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR corvel_heavy_jobs "${corvel_memory_mb} / 2048")
if(corvel_heavy_jobs LESS 1)
  set(corvel_heavy_jobs 1)
endif()
set(CORVEL_HEAVY_JOBS ${corvel_heavy_jobs} CACHE STRING "Parallel compiles of the heavy units")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS corvel_heavy=${CORVEL_HEAVY_JOBS})
set(CORVEL_HEAVY_GC_EXPAND 30 CACHE STRING "GCC's ggc-min-expand for the heavy units (percent)")

# Puts a target's compiles in the heavy pool, with the heavy units' garbage collection.
function(corvel_heavy target)
  set_target_properties(${target} PROPERTIES JOB_POOL_COMPILE corvel_heavy)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE --param=ggc-min-expand=${CORVEL_HEAVY_GC_EXPAND})
  endif()
endfunction()

# Links of the sanitized test binaries hold up to 1.5 GB of their own and as much again of
# output pages; at the end of a build they are most of what runs. About 4 GB each keeps a
# burst of them inside the machine's memory.
math(EXPR corvel_link_jobs "${corvel_memory_mb} / 4096")
if(corvel_link_jobs LESS 1)
  set(corvel_link_jobs 1)
endif()
set(CORVEL_LINK_JOBS ${corvel_link_jobs} CACHE STRING "Parallel links")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS corvel_link=${CORVEL_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK corvel_link)

add_compile_options(-Wall -Wextra -fwrapv)
# Each function and object in a section of its own, and the linker drops the sections nothing
# reaches: an executable that links a library's unity batch for one function no longer carries
# the whole batch. The sanitized test executables come out about 40 % smaller.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)
# The wire and save codecs need msgpack-cxx without Boost; defined everywhere so that
# every target shares one precompiled header.
add_compile_definitions(MSGPACK_NO_BOOST)
if(CORVEL_WERROR)
  add_compile_options(-Werror)
endif()
if(CORVEL_SANITIZE)
  # GCC 12's flow analysis sees through the sanitizers' instrumentation poorly and reports
  # variants and vectors as maybe-uninitialized where they are not.
  # The null and alignment checks are left out: they share one check on every dereference,
  # which at -O0 made up three quarters of a sanitized object's data and half its code (the
  # test binaries reached a gigabyte each). AddressSanitizer still reports a null dereference
  # as a SEGV with its stack, and x86-64 does not fault on a misaligned access.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=null,alignment -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

# With CORVEL_SHARED_LIBS each folder's library is a shared library: a test executable then
# carries only its own tests and loads the libraries below it, instead of a static copy of
# most of the tree (the sanitized test build's folder shrinks by two thirds). CMake refuses a
# cycle of links between shared libraries, so this also holds the libraries to the layer
# order of cmake/layers.txt. The sanitized preset, the one the tests run in, builds this way.
option(CORVEL_SHARED_LIBS "Build the product libraries as shared libraries" OFF)
if(CORVEL_SHARED_LIBS)
  set(CORVEL_LIBRARY_KIND SHARED)
  # Every unit, executables' too, as position-independent code: the libraries and test
  # executables reuse the same two precompiled headers, which hold to the flags they were
  # built with.
  add_compile_options(-fPIC)
else()
  set(CORVEL_LIBRARY_KIND STATIC)
endif()

find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(msgpack REQUIRED CONFIG PATHS /usr/lib/x86_64-linux-gnu/cmake/msgpackc-cxx)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GRPCPP REQUIRED IMPORTED_TARGET grpc++)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
if(CORVEL_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# One precompiled header of light standard headers, built once and reused by every library.
add_library(corvel_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_precompile_headers(corvel_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
set_target_properties(corvel_pch PROPERTIES UNITY_BUILD OFF)

add_library(corvel_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(corvel_test_pch PRIVATE GTest::gtest GTest::gmock)
target_include_directories(corvel_test_pch PRIVATE ${PROJECT_SOURCE_DIR})
target_precompile_headers(corvel_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)
set_target_properties(corvel_test_pch PROPERTIES UNITY_BUILD OFF)

# corvel_library(<name> [DEPS <public deps>...] [PRIVATE_DEPS <private deps>...]
#                [TEST_DEPS <extra test deps>...] [TEST_SUPPORT <files>...]
#                [SOURCE_DIRS <dirs>...] [TEST_DIRS <dirs>...]
#                [UNITY_BATCH <units>] [UNITY_TESTS <units>] [HEAVY] [HEAVY_TESTS] [TESTS_ONLY])
# Called from a folder's CMakeLists.txt: every .cpp below the SOURCE_DIRS (default: the folder
# itself), except those under a tests/ folder, is a source of the library; every .cpp directly
# in the TEST_DIRS (default: tests) is a source of <name>_tests. A folder that holds two
# libraries names their sub-folders. UNITY_BATCH sets the library's own unity batch size;
# UNITY_TESTS merges its test files in batches of that size too (for folders of many small
# test files, whose file-local helpers have names of their own); HEAVY and HEAVY_TESTS put
# the library's or its tests' compiles in the corvel_heavy pool. TEST_SUPPORT lists test files
# (relative to the folder, e.g. tests/window_stack_fixture.cpp) that hold shared fixture code
# rather than tests: they compile once, into the static library <name>_test_support, which
# <name>_tests links and which the test executables of other folders that use the fixtures add
# to their TEST_DEPS. TESTS_ONLY is for a folder whose sources another library compiles (a
# group of folders that use each other): <name> is then an interface over its DEPS, and the
# folder keeps its tests.
function(corvel_library name)
  cmake_parse_arguments(ARG "HEAVY;HEAVY_TESTS;TESTS_ONLY" "UNITY_BATCH;UNITY_TESTS"
                        "DEPS;PRIVATE_DEPS;TEST_DEPS;SOURCE_DIRS;TEST_DIRS;TEST_SUPPORT" ${ARGN})
  if(NOT ARG_SOURCE_DIRS)
    set(ARG_SOURCE_DIRS .)
  endif()
  if(NOT ARG_TEST_DIRS)
    set(ARG_TEST_DIRS tests)
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/tests/")
  if(ARG_TESTS_ONLY)
    set(sources)
  endif()
  if(sources)
    add_library(${name} ${CORVEL_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_precompile_headers(${name} REUSE_FROM corvel_pch)
    if(ARG_UNITY_BATCH)
      set_target_properties(${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ARG_UNITY_BATCH})
    endif()
    if(ARG_HEAVY)
      corvel_heavy(${name})
    endif()
  else()
    # A folder with headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  endif()

  # The shared fixture code of the tests, compiled once for every test executable that uses it.
  set(support_sources)
  foreach(file IN LISTS ARG_TEST_SUPPORT)
    list(APPEND support_sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set(support_target)
  if(support_sources)
    set(support_target ${name}_test_support)
    add_library(${support_target} STATIC ${support_sources})
    target_include_directories(${support_target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${support_target} PUBLIC ${name} corvel_testing ${ARG_TEST_DEPS}
                          GTest::gtest GTest::gmock)
    target_precompile_headers(${support_target} REUSE_FROM corvel_test_pch)
    set_target_properties(${support_target} PROPERTIES UNITY_BUILD OFF)
    if(ARG_HEAVY_TESTS)
      corvel_heavy(${support_target})
    endif()
  endif()

  set(test_sources)
  foreach(dir IN LISTS ARG_TEST_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND test_sources ${found})
  endforeach()
  if(support_sources)
    list(REMOVE_ITEM test_sources ${support_sources})
  endif()
  if(test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name} corvel_testing ${ARG_TEST_DEPS} ${support_target}
                          GTest::gtest GTest::gmock)
    target_precompile_headers(${name}_tests REUSE_FROM corvel_test_pch)
    # Test files keep their own file-local helpers: they are merged only where the folder
    # asks for it.
    if(ARG_UNITY_TESTS AND CORVEL_UNITY)
      set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ARG_UNITY_TESTS})
    else()
      set_target_properties(${name}_tests PROPERTIES UNITY_BUILD OFF)
    endif()
    if(ARG_HEAVY_TESTS)
      corvel_heavy(${name}_tests)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${name} ENVIRONMENT "CORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

include(GoogleTest)
