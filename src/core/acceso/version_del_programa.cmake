# The schema files and procedures of db/ that the program is built for, as scripts/db records them
# in a house: each schema file as "file checksum", and one fingerprint of all the procedures. A file
# added, removed or changed there makes CMake read them again.
set(db ${CMAKE_SOURCE_DIR}/db)
file(GLOB schema CONFIGURE_DEPENDS RELATIVE ${db} ${db}/schema/*.sql)
file(GLOB procedures CONFIGURE_DEPENDS RELATIVE ${db} ${db}/procedures/*.sql)
list(SORT schema)
list(SORT procedures)

set(archivos "")
foreach(file IN LISTS schema)
  file(SHA256 ${db}/${file} checksum)
  string(APPEND archivos "      \"${file} ${checksum}\",\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${db}/${file})
endforeach()
set(lines "")
foreach(file IN LISTS procedures)
  file(SHA256 ${db}/${file} checksum)
  string(APPEND lines "${file} ${checksum}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${db}/${file})
endforeach()
string(SHA256 huella "${lines}")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/version_del_programa.cpp @ONLY CONTENT [[
// Made by the build from db/.
#include "core/acceso/version_de_la_base.h"

namespace quimbara::version {

const QStringList& archivosDelPrograma() {
  static const QStringList archivos{
@archivos@  };
  return archivos;
}

const QString& procedimientosDelPrograma() {
  static const QString huella = "@huella@";
  return huella;
}

}  // namespace quimbara::version
]])
target_sources(core PRIVATE ${CMAKE_BINARY_DIR}/generated/version_del_programa.cpp)
