# Which of the product's libraries the running client links. A library of product code that
# client_headless does not reach through its links is code no player can meet: its screens are
# never built and its flows never run. corvel_write_client_closure(), called once every target
# exists, writes the product libraries outside client_headless's link closure to
# <build>/client_closure_outside.txt; the test ClientLinksEveryProductLibrary
# (cmake/check_client_closure.cmake) fails on each one that cmake/client_kept_out.txt does not
# list with its reason, and on each listed one the client links after all.
#
# A product library is a library target built from a folder outside engine/, testing/, apps/,
# bench/ and e2e/, and outside any tests/ folder, that is not a test executable or fixture.

# The targets the link list of `target` names, aliases resolved, generator expressions such as
# $<LINK_ONLY:x> unwrapped, imported targets and plain flags left out.
function(corvel_linked_targets target out)
  set(found)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" AND property STREQUAL "LINK_LIBRARIES")
      continue()
    endif()
    get_target_property(deps ${target} ${property})
    if(NOT deps)
      continue()
    endif()
    foreach(dep IN LISTS deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(NOT TARGET "${dep}")
        continue()
      endif()
      get_target_property(aliased ${dep} ALIASED_TARGET)
      if(aliased)
        set(dep ${aliased})
      endif()
      get_target_property(imported ${dep} IMPORTED)
      if(imported)
        continue()
      endif()
      list(APPEND found ${dep})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(corvel_write_client_closure)
  set(root "${PROJECT_SOURCE_DIR}")
  set(client client_headless)
  # The closure: every target reached from the client through the link lists.
  set(closure ${client})
  set(pending ${client})
  while(pending)
    list(POP_FRONT pending target)
    corvel_linked_targets(${target} deps)
    foreach(dep IN LISTS deps)
      if(NOT dep IN_LIST closure)
        list(APPEND closure ${dep})
        list(APPEND pending ${dep})
      endif()
    endforeach()
  endwhile()

  corvel_collect_targets("${root}" targets)
  set(outside)
  set(product_count 0)
  foreach(target IN LISTS targets)
    if(target MATCHES "(_tests|_test_support)$")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY)$")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH rel "${root}" "${dir}")
    if(rel STREQUAL "" OR rel MATCHES "^(engine|testing|apps|bench|e2e)(/|$)"
       OR rel MATCHES "(^|/)tests(/|$)")
      continue()
    endif()
    math(EXPR product_count "${product_count} + 1")
    if(NOT target IN_LIST closure)
      list(APPEND outside "${target} ${rel}")
    endif()
  endforeach()
  list(SORT outside)
  list(JOIN outside "\n" text)
  file(WRITE "${CMAKE_BINARY_DIR}/client_closure_outside.txt"
       "# product libraries: ${product_count}\n${text}\n")
endfunction()
