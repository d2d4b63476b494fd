# SPDX-License-Identifier: MIT
# Run by CPack after it made the .debs (CPACK_POST_BUILD_SCRIPTS): the runtime package is unpacked and
# packed again without the postinst and postrm scripts CPack gave it, which only call ldconfig; the
# package's ldconfig trigger does that, as in Debian's own library packages.
foreach(Package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT Package MATCHES "/libqxledarray[0-9]+_[^/]*\\.deb$")
    continue()
  endif()
  set(Tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
  file(REMOVE_RECURSE ${Tree})
  execute_process(COMMAND dpkg-deb -R ${Package} ${Tree} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${Tree}/DEBIAN/postinst ${Tree}/DEBIAN/postrm)
  execute_process(COMMAND dpkg-deb --root-owner-group -b ${Tree} ${Package} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${Tree})
endforeach()
