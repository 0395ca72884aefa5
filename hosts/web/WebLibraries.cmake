# The libraries of the web build: SDL2, SDL2_image and SDL2_mixer built for the
# web from Debian's source packages (tools/build-web puts them under
# ZV_WEB_SDL_PREFIX), stb's headers from Debian's libstb-dev, and no threads.
set(ZV_WEB_SDL_PREFIX "" CACHE PATH "Where tools/build-web installed SDL2, SDL2_image and SDL2_mixer for the web")
if(NOT ZV_WEB_SDL_PREFIX OR NOT EXISTS ${ZV_WEB_SDL_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "no SDL2 for the web under '${ZV_WEB_SDL_PREFIX}': build with tools/build-web")
endif()

function(zv_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${ZV_WEB_SDL_PREFIX}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES ${ZV_WEB_SDL_PREFIX}/include/SDL2)
endfunction()
zv_web_library(SDL2::SDL2 libSDL2.a)
zv_web_library(SDL2_image::SDL2_image libSDL2_image.a)
zv_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
set_property(TARGET SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer APPEND PROPERTY INTERFACE_LINK_LIBRARIES SDL2::SDL2)

# Header-only here: the implementation is compiled into the web host.
find_path(ZV_STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(PkgConfig::STB INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${ZV_STB_INCLUDE_DIR})

# The game runs on the page's one thread: no pthreads (they would need cross-origin isolation).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
