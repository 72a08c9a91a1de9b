# The program's Windows resources (icon 128 and the version block in res/prismel.rc). Include this
# file from the top-level CMakeLists.txt, then call prismel_add_windows_resources(<executable>);
# elsewhere than on Windows both do nothing.
if(WIN32)
  enable_language(RC)  # must happen at file scope, in the directory above every user
endif()

function(prismel_add_windows_resources target)
  if(WIN32)
    target_sources(${target} PRIVATE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../res/prismel.rc")
  endif()
endfunction()
