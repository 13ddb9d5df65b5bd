# Run by CPack between installing into its staging folder and packing: the
# installer and the zip store each file's time, which would be the time of
# the build, of the checkout or of Qt's build. Every file takes the
# time SOURCE_DATE_EPOCH names instead, as CPack does for Debian packages.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
endif()
