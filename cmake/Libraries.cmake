# The system's libraries, each as a target `lib::<name>`. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(find_system_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

find_system_library(box2d box2d)
find_system_library(crypto libcrypto)
find_system_library(curl libcurl)
find_system_library(freetype freetype2)
find_system_library(gles glesv2)
find_system_library(httplib cpp-httplib)
find_system_library(json libcjson)
find_system_library(minizip minizip zlib)
find_system_library(sdl sdl2 SDL2_image SDL2_mixer)
find_system_library(sqlcipher sqlcipher)
find_system_library(xml tinyxml2)
find_system_library(zlib zlib)

# Only the JDK's header is used: whoever loads the library brings the virtual machine.
find_path(JNI_INCLUDE_DIR jni.h HINTS ENV JAVA_HOME /usr/lib/jvm/default-java PATH_SUFFIXES include REQUIRED)
add_library(lib::jni INTERFACE IMPORTED)
target_include_directories(lib::jni INTERFACE "${JNI_INCLUDE_DIR}" "${JNI_INCLUDE_DIR}/linux")
