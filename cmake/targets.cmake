# How this project builds its own targets. None of it reaches a host that links them.

set(CMAKE_CXX_EXTENSIONS OFF)

if(PROJECT_IS_TOP_LEVEL)
  set(VORNPROTO_SANITIZERS "" CACHE STRING "Sanitizers to build with, such as address,undefined")

  if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build" FORCE)
  endif()
  add_compile_options(-Wall -Wextra)
  if(VORNPROTO_SANITIZERS)
    add_compile_options(-fsanitize=${VORNPROTO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VORNPROTO_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
  endif()
endif()

function(vornproto_add_library name)
  add_library(${name} SHARED ${ARGN})
  add_library(vornproto::${name} ALIAS ${name})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # Calls within a library are direct, and calls out of it skip the stubs.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition -fno-plt)
  target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
  # A unique symbol would keep the library from being unloaded.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    VISIBILITY_INLINES_HIDDEN ON
    INSTALL_RPATH $ORIGIN)
  # A host gets the headers as system headers, as it does from the installed package. Clang would otherwise warn
  # wherever it destroys a message, since those have virtual functions and no virtual destructor.
  if(NOT PROJECT_IS_TOP_LEVEL)
    set_target_properties(${name} PROPERTIES SYSTEM ON)
  endif()
endfunction()
