# Layers: each folder of the core (and each of the desktop program) is a library that sees
# only its own headers and those of the layers it links. A layer's headers are reached as
# "<folder>/<file>.h" through an include root of its own in the build tree, holding nothing
# but a link to its folder; so an include that points to a layer that is not linked does not
# compile, whichever include form it uses.
#
#   quor_layer(<target> [BUSY] SOURCES <files...> [PUBLIC <targets...>] [PRIVATE <targets...>])
#
# PUBLIC lists the layers whose headers this layer's headers include (callers need them too);
# PRIVATE those that only its sources use. BUSY marks the fuzzers' and the tests' busiest
# code: sanitizer builds are unoptimised, and these layers are built with -O1 there so that
# fuzzing covers many inputs a second.
option(QUOR_HEADER_CHECK "Compile every header of every layer on its own, with only the layers its own layer links" OFF)

function(quor_layer Target)
  cmake_parse_arguments(PARSE_ARGV 1 Layer "BUSY" "" "SOURCES;PUBLIC;PRIVATE")
  get_filename_component(Folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(Root ${CMAKE_BINARY_DIR}/include_roots/${Target})
  file(MAKE_DIRECTORY ${Root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${Root}/${Folder} SYMBOLIC)

  add_library(${Target} STATIC ${Layer_SOURCES})
  target_include_directories(${Target} PUBLIC ${Root})
  target_link_libraries(${Target} PUBLIC ${Layer_PUBLIC} PRIVATE ${Layer_PRIVATE} quor_warnings)
  if(QUOR_SANITIZE AND Layer_BUSY)
    target_compile_options(${Target} PRIVATE -O1)
  endif()

  if(QUOR_HEADER_CHECK)
    quor_check_headers(${Target} ${Folder})
  endif()
endfunction()

# One translation unit per header, compiled with what a caller of the layer sees: a header
# that includes a layer its own does not offer to callers, or that misses an include of its
# own, fails here.
function(quor_check_headers Target Folder)
  file(GLOB_RECURSE Headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(Units)
  foreach(Header IN LISTS Headers)
    string(MAKE_C_IDENTIFIER ${Header} Name)
    set(Unit ${CMAKE_CURRENT_BINARY_DIR}/header_check/${Name}.cpp)
    set(Text "#include \"${Folder}/${Header}\"\n")
    if(EXISTS ${Unit})
      file(READ ${Unit} Old)
    else()
      set(Old "")
    endif()
    if(NOT Old STREQUAL Text)
      file(WRITE ${Unit} ${Text})
    endif()
    list(APPEND Units ${Unit})
  endforeach()
  add_library(${Target}_header_check OBJECT ${Units})
  target_link_libraries(${Target}_header_check PRIVATE ${Target} quor_warnings)
  # Qt's generated moc code is not needed to compile a header.
  set_target_properties(${Target}_header_check PROPERTIES AUTOMOC OFF AUTORCC OFF)
endfunction()
