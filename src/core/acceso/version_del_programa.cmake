# The schema files and procedures of db/ that the program is built for, as scripts/db records them
# in a house: each schema file as "file checksum", and one fingerprint of all the procedures. A file
# added, removed or changed there makes CMake read them again.
set(db ${CMAKE_SOURCE_DIR}/db)

# checksums(<variable> <pattern>): "file checksum" for each file of db/ that matches, in byte order.
function(checksums variable pattern)
  file(GLOB files CONFIGURE_DEPENDS RELATIVE ${db} ${db}/${pattern})
  list(SORT files)
  set(lines "")
  foreach(file IN LISTS files)
    file(SHA256 ${db}/${file} checksum)
    list(APPEND lines "${file} ${checksum}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${db}/${file})
  endforeach()
  set(${variable} ${lines} PARENT_SCOPE)
endfunction()

checksums(schema schema/*.sql)
list(TRANSFORM schema REPLACE "(.+)" "      \"\\1\",")
list(JOIN schema "\n" archivos)
checksums(procedures procedures/*.sql)
list(JOIN procedures "\n" lines)
string(SHA256 huella "${lines}\n")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/version_del_programa.cpp @ONLY CONTENT [[
// Made by the build from db/.
#include "core/acceso/version_de_la_base.h"

namespace quimbara::version {

const QStringList& archivosDelPrograma() {
  static const QStringList archivos{
@archivos@
  };
  return archivos;
}

const QString& procedimientosDelPrograma() {
  static const QString huella = "@huella@";
  return huella;
}

}  // namespace quimbara::version
]])
target_sources(core PRIVATE ${CMAKE_BINARY_DIR}/generated/version_del_programa.cpp)
