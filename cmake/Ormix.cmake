# Helpers shared by every part of the build.

# jsoncpp, built for the target from Debian's source package (fetched by tools/setup).
function(ormix_add_jsoncpp)
  set(src ${ORMIX_DEPS_DIR}/jsoncpp)
  if(NOT EXISTS ${src}/CMakeLists.txt)
    message(FATAL_ERROR "jsoncpp source missing in ${src}: run tools/setup")
  endif()
  set(JSONCPP_WITH_TESTS OFF CACHE BOOL "" FORCE)
  set(JSONCPP_WITH_POST_BUILD_UNITTEST OFF CACHE BOOL "" FORCE)
  set(JSONCPP_WITH_PKGCONFIG_SUPPORT OFF CACHE BOOL "" FORCE)
  set(JSONCPP_WITH_CMAKE_PACKAGE OFF CACHE BOOL "" FORCE)
  set(JSONCPP_WITH_EXAMPLE OFF CACHE BOOL "" FORCE)
  set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
  set(BUILD_STATIC_LIBS ON CACHE BOOL "" FORCE)
  set(BUILD_OBJECT_LIBS OFF CACHE BOOL "" FORCE)
  add_subdirectory(${src} ${CMAKE_BINARY_DIR}/deps-build/jsoncpp EXCLUDE_FROM_ALL)
endfunction()

# GoogleTest and GoogleMock from the sources of Debian's googletest package.
function(ormix_add_googletest)
  set(src /usr/src/googletest)
  if(NOT EXISTS ${src}/CMakeLists.txt)
    message(FATAL_ERROR "googletest sources missing in ${src}: run tools/setup")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${src} ${CMAKE_BINARY_DIR}/deps-build/googletest EXCLUDE_FROM_ALL)
endfunction()

# The program folder holds its images without their debug information: Wine
# copies every section of an image into memory, the debug sections too (a
# 63 MB Ormix.exe held 140 MiB, its stripped copy 80 MiB). The debug
# information stays beside them in bin/.debug/, named by a debug link in
# each image, where gdb and the other debuggers look for it.
set(ORMIX_DEBUG_DIR ${CMAKE_BINARY_DIR}/bin/.debug)

# After each link of target (an EXE or DLL of the program folder).
function(ormix_ship_stripped target)
  set(debug ${ORMIX_DEBUG_DIR}/$<TARGET_FILE_NAME:${target}>.debug)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORMIX_DEBUG_DIR}
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug}
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=${debug} $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# The same for a file copied into the program folder as it is built elsewhere.
function(ormix_copy_stripped source)
  get_filename_component(name ${source} NAME)
  file(MAKE_DIRECTORY ${ORMIX_DEBUG_DIR})
  set(target ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  set(debug ${ORMIX_DEBUG_DIR}/${name}.debug)
  if(EXISTS ${target} AND EXISTS ${debug} AND NOT ${source} IS_NEWER_THAN ${debug})
    return()
  endif()
  execute_process(COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${source} ${debug} RESULT_VARIABLE kept)
  execute_process(COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=${debug} ${source} ${target}
                  RESULT_VARIABLE stripped)
  if(NOT kept EQUAL 0 OR NOT stripped EQUAL 0)
    message(WARNING "${name} could not be stripped; copied as it is")
    file(COPY ${source} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endif()
endfunction()

# System libraries that an image of the program folder needs only for rare work (the file
# and object dialogs, the shell) or only once its splash is up (the common controls, the
# sockets, the device listing, blending) are delay-loaded: each one costs its load and its
# start at every start of the program, before the first window, and the file dialogs bring
# the printing libraries with them. ormix_delay_load(<target> <dll>...) links <target> against a
# delay import library made from cmake/delayload/<dll>.def, which names what the sources
# call (a function missing there fails the link); the library is loaded on the first call.
# What links <target> still gets the system's ordinary import library from <target>'s own
# interface.
set(ORMIX_DELAYLOAD_DEFS ${CMAKE_CURRENT_LIST_DIR}/delayload)
function(ormix_delay_load target)
  foreach(dll ${ARGN})
    set(def ${ORMIX_DELAYLOAD_DEFS}/${dll}.def)
    set(lib ${CMAKE_BINARY_DIR}/delayload/lib${dll}_delay.a)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
    if(NOT EXISTS ${lib} OR ${def} IS_NEWER_THAN ${lib})
      file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delayload)
      execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll}.dll --output-delaylib ${lib}
                      RESULT_VARIABLE made)
      if(NOT made EQUAL 0)
        message(FATAL_ERROR "the delay import library of ${dll}.dll could not be made")
      endif()
    endif()
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()

# The runtime DLLs of the posix toolchain must stand beside the programs.
function(ormix_copy_runtime_dlls)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                  OUTPUT_VARIABLE stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                  OUTPUT_VARIABLE gcc_s OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(pthread /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
  foreach(dll ${stdcxx} ${gcc_s} ${pthread})
    if(NOT EXISTS ${dll})
      message(FATAL_ERROR "runtime DLL not found: ${dll}")
    endif()
    ormix_copy_stripped(${dll})
  endforeach()
endfunction()

# ormix_add_test(NAME n SOURCES ... [LIBS ...] [GUI] [TIMEOUT s] [LABELS ...])
# A GoogleTest executable in build/tests, run by ctest under Wine.
function(ormix_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gmock gtest_main)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(labels ${T_LABELS})
  if(T_GUI)
    list(APPEND labels gui)
  endif()
  # Judged by GoogleTest's own summary, not by the exit code alone: a process that dies
  # under Wine's debugger can end with a code that looks like success.
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels}"
                       PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
                       FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
endfunction()

# ormix_add_benchmark(NAME n SOURCES ... [LIBS ...]): built with everything, never run as a test.
function(ormix_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
