# Helpers shared by the area folders.

# firmware_area(<name> [LIBS <link items>...])
# One static library from every .cpp/.c in the calling folder (and its
# subfolders). A folder without sources yet becomes an interface library.
function(firmware_area name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Threads::Threads ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Threads::Threads ${ARG_LIBS})
  endif()
endfunction()

# firmware_link_group(<target> <areas>...)
# An interface target that links all areas as one rescanned group, so that the
# areas may call each other in both directions.
function(firmware_link_group target)
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  set(group "")
  foreach(area IN LISTS ARGN)
    get_target_property(kind ${area} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND group ${area})
    else()
      target_link_libraries(${target} INTERFACE ${area})
    endif()
  endforeach()
  if(group)
    list(JOIN group "," joined)
    target_link_libraries(${target} INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
  endif()
endfunction()

# firmware_tests(<area> [LIBS <link items>...])
# One test program per area from every *_test.cpp in the calling folder. Each
# test case runs in a process of its own (kernel state is global and cannot be
# torn down), with a time-out so that a hang fails instead of stalling CI.
function(firmware_tests area)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.cpp)
  set(target ${area}_tests)
  add_executable(${target} ${sources} ${helpers})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE firmware GTest::gmock GTest::gtest_main ${ARG_LIBS})
  target_compile_definitions(${target} PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # Under the sanitizers the test files themselves build without optimisation
  # (the firmware they call keeps -O1): they compile in half the time.
  if(SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 30 LABELS ${area})
endfunction()
